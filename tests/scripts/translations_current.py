#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the program has a finished translation in every language, and no translation is left over.

Runs lupdate, as the build's update_translations does, on copies of the .ts files in a temporary folder, so
that the tree is never touched, and names each text that lupdate finds new (marked for translation in the
code but in no .ts file yet), unfinished, or vanished (in a .ts file but no longer in the code), or that
comes without a comment for translators (a "//:" line above it in the code: shown or spoken, and where), with
its place in the code.

Usage: translations_current.py LUPDATE TRANSLATIONS_DIR --languages LANGUAGE... --includes DIR...
                               --sources FILE...
"""
import argparse
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def messages(path, root=None):
    """(context, source, translation element, place in the code, comment for translators) for each text of
    a .ts file; lupdate writes the place relative to the .ts file, and it is given relative to `root`."""
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            location = message.find("location")
            place = ""
            if location is not None:
                code = (path.parent / location.get("filename")).resolve()
                if root is not None and code.is_relative_to(root):
                    code = code.relative_to(root)
                place = f"{code}:{location.get('line')}"
            comment = message.findtext("extracomment") or ""
            yield name, message.findtext("source"), message.find("translation"), place, comment


def finished(translation):
    if translation.get("type"):
        return False
    forms = list(translation.iter("numerusform"))
    texts = [form.text for form in forms] if forms else [translation.text]
    return all(texts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lupdate")
    parser.add_argument("translations", type=Path)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--includes", nargs="*", default=[])
    parser.add_argument("--sources", nargs="+", required=True)
    arguments = parser.parse_args()

    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for language in arguments.languages:
            original = arguments.translations / f"vexlorn_{language}.ts"
            if not original.is_file():
                faults.append(f"{language}: no translation file {original}")
                continue
            copy = Path(folder) / original.name
            shutil.copyfile(original, copy)
            copies.append((language, original, copy))
        command = [arguments.lupdate, *arguments.sources]
        command += [f"-I{include}" for include in arguments.includes]
        command += ["-locations", "absolute", "-ts", *(str(copy) for _, _, copy in copies)]
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"lupdate failed:\n{run.stdout}{run.stderr}")

        for language, original, copy in copies:
            known = {(context, source) for context, source, _, _, _ in messages(original)}
            root = arguments.translations.resolve().parent
            for context, source, translation, place, comment in messages(copy, root):
                state = translation.get("type")
                if state in ("vanished", "obsolete"):
                    what = "vanished from the code"
                elif (context, source) not in known:
                    what = "new, in no translation file yet"
                elif not finished(translation):
                    what = "unfinished"
                elif not comment.strip():
                    what = "without a comment for translators"
                else:
                    continue
                where = f" at {place}" if place else ""
                faults.append(f"{language}: {context}: \"{source}\" is {what}{where}")

    for fault in faults:
        print(fault)
    print(f"translations: {len(arguments.languages)} languages, {len(faults)} texts to translate, describe or remove")
    if faults:
        print("cmake --build <build> --target update_translations brings the .ts files up to date; then "
              "translate in Qt Linguist")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
