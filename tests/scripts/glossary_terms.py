#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each language's translations use the glossary's terms.

Wherever an English text of the program, the desktop entry or the metainfo says a term of
translations/glossary.md, its translation says that language's term: every text of the .ts files, the
desktop entry's Name, GenericName and Comment, and every translated element of the metainfo. A caption
(a text whose translator's comment gives its width in pixels) may use the term's short form instead. A cell
may give forms of the term separated by " / " (a singular and its plural): any of them will do.

Usage: glossary_terms.py SOURCE_DIR LANGUAGE...   (the build's list of languages)
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


class Term:
    def __init__(self, english, also, as_the_game, terms):
        self.english = english
        self.as_the_game = as_the_game
        # A word is found at the start of a word in any case ("Jobs" says "job"); the game's own terms
        # only as they stand, whole ("INT", never "into").
        if as_the_game:
            self.patterns = [re.compile(r"(?<!\w)" + re.escape(form) + r"(?!\w)") for form in [english] + also if form]
        else:
            self.patterns = [
                re.compile(r"(?<!\w)" + re.escape(form), re.IGNORECASE) for form in [english] + also if form
            ]
        self.terms = terms  # language -> (term, short form or None)

    def said_in(self, text):
        return any(pattern.search(text) for pattern in self.patterns)


def contains(text, forms, as_the_game):
    if as_the_game:
        return any(form in text for form in forms)
    return any(form.casefold() in text.casefold() for form in forms)


def read_glossary(path, languages):
    rows = [line for line in path.read_text(encoding="utf-8").splitlines() if line.startswith("|")]
    header = [cell.strip() for cell in rows[0].strip("|").split("|")]
    missing = [language for language in languages if language not in header]
    if missing:
        sys.exit(f"{path}: no column for {', '.join(missing)}")
    terms = []
    for row in rows[2:]:
        cells = dict(zip(header, (cell.strip() for cell in row.strip("|").split("|"))))
        by_language = {}
        for language in languages:
            match = re.fullmatch(r"(.*?)\s*(?:\(short: (.*)\))?", cells[language])
            forms = [form.strip() for form in match.group(1).split(" / ") if form.strip()]
            by_language[language] = (forms, match.group(2))
        also = [form.strip() for form in cells["Also in English"].split(";")]
        terms.append(Term(cells["English"], also, cells["As the game shows it"] == "yes", by_language))
    return terms


def program_texts(source_dir, language):
    """(where, English, translation, is a caption) for each text of the language's .ts file."""
    path = source_dir / "translations" / f"vexlorn_{language}.ts"
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            text = " ".join(forms) if forms else (translation.text or "")
            comment = message.findtext("extracomment") or ""
            yield f"{path.name}, {name}", source, text, " px wide" in comment


def desktop_texts(source_dir, language):
    path = source_dir / "packaging" / "vexlorn.desktop.in"
    entries = dict(
        line.split("=", 1) for line in path.read_text(encoding="utf-8").splitlines() if "=" in line
    )
    for key in ("Name", "GenericName", "Comment"):
        if f"{key}[{language}]" in entries:
            yield f"{path.name}, {key}", entries[key], entries[f"{key}[{language}]"], False


def metainfo_texts(source_dir, language):
    path = source_dir / "packaging" / "vexlorn.metainfo.xml.in"
    root = ElementTree.parse(path).getroot()
    for parent in root.iter():
        english = {}
        for element in parent:
            text = " ".join("".join(element.itertext()).split())
            if element.get(XML_LANG) is None:
                english[element.tag] = text
            elif element.get(XML_LANG) == language and element.tag in english:
                yield f"{path.name}, <{element.tag}>", english[element.tag], text, False


def main():
    source_dir = Path(sys.argv[1])
    languages = sys.argv[2:]
    terms = read_glossary(source_dir / "translations" / "glossary.md", languages)
    faults = []
    for language in languages:
        texts = [
            *program_texts(source_dir, language),
            *desktop_texts(source_dir, language),
            *metainfo_texts(source_dir, language),
        ]
        places = {where for where, _, _, _ in texts}
        for needed in ("GenericName", "Comment", "<summary>", "<p>", "<li>", "<caption>"):
            if not any(where.endswith(", " + needed) for where in places):
                faults.append(f"{language}: the desktop entry or the metainfo has no {needed} in this language")
        for term in terms:
            forms, short = term.terms[language]
            if not forms:
                faults.append(f"{language}: the glossary has no term for \"{term.english}\"")
                continue
            for where, english, translation, caption in texts:
                if not term.said_in(english):
                    continue
                found = contains(translation, forms, term.as_the_game)
                if not found and caption and short:
                    found = contains(translation, [short], term.as_the_game)
                if not found:
                    faults.append(
                        f"{language}: {where}: \"{english}\" says \"{term.english}\", but its translation "
                        f"\"{translation}\" lacks \"{' / '.join(forms)}\""
                    )
    for fault in faults:
        print(fault)
    print(f"glossary terms: {len(terms)} terms in {len(languages)} languages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
