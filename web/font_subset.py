# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the glyphs of a face that a set of translations uses, and no others: the characters of every
translation in the given .ts files, and in the given .qm files (read through lconvert). Needs Debian's
fontTools (python3-fonttools)."""
import argparse
import pathlib
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree

from fontTools import subset


def characters(ts_file):
    found = set()
    for translation in ElementTree.parse(ts_file).iter("translation"):
        found.update("".join(translation.itertext()))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--font", required=True, help="the face (a .ttc: its first face, the Japanese one)")
    parser.add_argument("--output", required=True)
    parser.add_argument("--lconvert", required=True)
    parser.add_argument("translations", nargs="+", help=".ts or .qm files")
    arguments = parser.parse_args()
    wanted = set()
    with tempfile.TemporaryDirectory() as folder:
        for index, name in enumerate(arguments.translations):
            if name.endswith(".qm"):
                converted = pathlib.Path(folder, f"{index}.ts")
                subprocess.run([arguments.lconvert, "-i", name, "-o", str(converted)], check=True)
                name = str(converted)
            wanted |= characters(name)
    wanted -= set("\n\t")
    pathlib.Path(arguments.output).parent.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.font_number = 0
    face = subset.load_font(arguments.font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(wanted)))
    subsetter.subset(face)
    subset.save_font(face, arguments.output, options)


if __name__ == "__main__":
    main()
