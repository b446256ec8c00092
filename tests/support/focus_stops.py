# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader is told at each keyboard stop of the editor window, in any of its languages.

focus_stops.json holds a party with a value of its own in every box and a player's walk over the window; the
desktop's test reads the window over AT-SPI and the web page's reads the browser's accessibility tree, and both
check what they read against the same rows. This module writes the party as a state file and gives the rows
in a language. It needs nothing but Python's own library.

The party: "characters" (each a record's fields by the layout's name without its kField prefix, written at the
layout's width), "CPoints", "Money" and "slots" (the inventory from slot 1: item and amount).

A row of "stops": what the player does, {"load": true} (File, Load through the file dialog, which leaves the
keyboard on the character tabs), {"key": "Tab"} (xdotool's names: shift+Tab, Down, ctrl+a...) or
{"type": "42"}; then what the control that has the keyboard tells a screen reader: "role" (AT-SPI's role name:
"text", "check box", "combo box", "scroll bar", "page tab list", "page tab"), "name", "value" (a text box's
whole text as a string, the scroll bar's position as a number, a list's current entry), "checked" (check boxes
only) and "description" (none where the row has none). A name or a description is a text: the English source
as the .ts files hold it, or {"source", "args", "count", "caption"} for one with placeholders (%n takes the
count and %1, %2... the arguments, each a text, a number or {"literal": "28-Blood"}, which is said as it is in
every language); "caption" quotes a label as the slot scroller does, without its colon and the space that a
language puts before one. A value is said as it is, but for a text object.
"""
import json
import pathlib
import re
import xml.etree.ElementTree as ElementTree

TABLE = pathlib.Path(__file__).with_name("focus_stops.json")


def table():
    """The table as focus_stops.json holds it: the party and the rows, texts as their English sources."""
    return json.loads(TABLE.read_text(encoding="utf-8"))


def file_layout(path):
    """The state file's layout from the file_layout.sh that the build writes: {"kMoney": 28, ...}."""
    text = pathlib.Path(path).read_text(encoding="utf-8")
    return {name: int(value) for name, value in re.findall(r"^(k\w+)=(\d+)$", text, re.M)}


def state_file(layout):
    """The party as a state file: kHeadSize bytes, each value little-endian at its place and zeros elsewhere."""
    party = table()["party"]
    data = bytearray(layout["kHeadSize"])

    def put(offset, width, value):
        if not 0 <= value < 1 << (8 * width):
            raise ValueError(f"{value} does not fit in {width} bytes at {offset}")
        data[offset:offset + width] = value.to_bytes(width, "little")

    for number, character in enumerate(party["characters"]):
        record = layout["kCharacters"] + number * layout["kRecord"]
        for field, value in character.items():
            # A name that the layout lacks is a mistake in the table, not a zero.
            put(record + layout[f"kField{field}"], layout[f"kField{field}Width"], value)
    put(layout["kCPoints"], layout["kCPointsWidth"], party["CPoints"])
    put(layout["kMoney"], layout["kMoneyWidth"], party["Money"])
    for index, slot in enumerate(party["slots"]):
        put(layout["kItemIds"] + index, 1, slot["item"])
        put(layout["kItemAmounts"] + index, 1, slot["amount"])
    return bytes(data)


def translations(language, translations_folder):
    """Every English source of vexlorn_<language>.ts with its translation (plural forms as a list); {} for "en"."""
    if language == "en":
        return {}
    root = ElementTree.parse(pathlib.Path(translations_folder, f"vexlorn_{language}.ts")).getroot()
    found = {}
    for message in root.iter("message"):
        translation = message.find("translation")
        forms = [form.text or "" for form in translation.iter("numerusform")]
        # lrelease leaves out a translation that is empty or no longer in the code: the source is shown.
        if translation.get("type") in ("vanished", "obsolete") or not (forms or translation.text):
            continue
        found.setdefault(message.findtext("source"), forms or translation.text)
    return found


def plural_form(language, forms, count):
    """The plural form that Qt picks for the count: French takes the singular for 0 too, Japanese has one."""
    if len(forms) == 1:
        return forms[0]
    singular = count in (0, 1) if language.startswith("fr") else count == 1
    return forms[0] if singular else forms[1]


def text(language, known, spoken):
    """A text of the table in the language, placeholders filled as Qt fills them and "&" access marks dropped."""
    if isinstance(spoken, (int, float)):
        return str(spoken)
    if isinstance(spoken, str):
        spoken = {"source": spoken}
    if "literal" in spoken:
        return spoken["literal"]
    source = spoken["source"]
    said = known.get(source, source)
    if isinstance(said, list):
        said = plural_form(language, said, spoken["count"])
    said = re.sub(r"&(&?)", lambda match: match[1], said)  # the text's own marks, not its arguments'
    if "%n" in source:
        said = said.replace("%n", str(spoken["count"]))
    arguments = [text(language, known, argument) for argument in spoken.get("args", [])]
    if arguments:
        # Every placeholder at once, so that an argument that holds "%2" stays as it is.
        said = re.sub(r"%(\d+)", lambda match: arguments[int(match[1]) - 1]
                      if 0 < int(match[1]) <= len(arguments) else match[0], said)
    if spoken.get("caption"):
        said = said.removesuffix(":").strip()
    return said


def stops(language, translations_folder):
    """The rows in the language: the action ("load", "key" or "type") and role, name, value, checked, description."""
    known = translations(language, translations_folder)
    rows = []
    for row in table()["stops"]:
        said = {}
        for field in ("load", "key", "type", "role", "name", "value", "checked", "description"):
            if field not in row:
                continue
            # A name or a description is a text to translate; a value is said as the box holds it.
            translated = field in ("name", "description") or isinstance(row[field], dict)
            said[field] = text(language, known, row[field]) if translated else row[field]
        rows.append(said)
    return rows
