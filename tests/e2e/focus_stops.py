#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the editor window with the keyboard and checks, at every stop, what the accessibility bus (AT-SPI)
tells a screen reader of the control that has the keyboard, against the table that the web page is checked
against too (tests/support/focus_stops.json).

The focused control is the one that the program last announced with a focus event, as a screen reader
follows it; its role, name, value, checked state and description are read afresh from the bus until they
are the row's, or the time limit has passed. A failure prints the row and what the bus gave instead.
Run by focus_stops.sh, on a desktop with an X server, a window manager and the accessibility bus:
  focus_stops.py --language LANGUAGE --translations FOLDER --layout file_layout.sh --work FOLDER
                 --transcript FILE -- COMMAND...   (COMMAND starts the program, its accessibility on)
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.dont_write_bytecode = True  # the loader beside the table is imported from the source tree: it stays clean
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
import focus_stops  # noqa: E402

# Time limits in seconds: they only bound a failure, a passing run waits as long as the program takes.
START_LIMIT = 60
STEP_LIMIT = 30
FIELDS = ("role", "name", "value", "checked", "description")


class Focus:
    """The control that the program last said has the keyboard, from the bus's focus events."""

    def __init__(self):
        self.pid = None
        self.node = None
        self._listener = Atspi.EventListener.new(self._heard)
        self._listener.register("object:state-changed:focused")

    def _heard(self, event):
        if event.detail1 != 1 or self.pid is None:
            return
        try:
            if event.source.get_process_id() == self.pid:
                self.node = event.source
        except GLib.Error:
            pass  # gone before it could be asked: a later event names what has the keyboard

    def follow(self):
        """Takes in the events that the bus has delivered so far."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass


def poll(seconds, probe, focus):
    """probe()'s first true answer within the seconds, the bus's events taken in before each try; else None."""
    deadline = time.monotonic() + seconds
    while True:
        focus.follow()
        answer = probe()
        if answer:
            return answer
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.05)


def read(node):
    """What the bus tells of the control, in the table's fields: None before any focus event, "error" once gone."""
    if node is None:
        return None
    try:
        # The client library keeps what it has read, and Qt sends a changed description without its text:
        # every read asks the program.
        node.clear_cache()
        interfaces = node.get_interfaces()
        role = Atspi.role_get_name(node.get_role())
        said = {"role": role, "name": node.get_name(), "value": None, "checked": None,
                "description": node.get_description()}
        if "Text" in interfaces:
            said["value"] = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
        elif "Value" in interfaces:
            value = Atspi.Value.get_current_value(node)
            said["value"] = int(value) if value == int(value) else value
        elif node.get_role() == Atspi.Role.COMBO_BOX:
            said["value"] = current_entry(node)
        if node.get_role() == Atspi.Role.CHECK_BOX:
            said["checked"] = node.get_state_set().contains(Atspi.StateType.CHECKED)
        return said
    except GLib.Error as error:
        return {"error": str(error)}


def current_entry(combo):
    """A closed list's current entry: its selection where the bridge offers one, else its name, which is that entry."""
    # Qt 6.4's bridge gives a combo box no selection, and names a closed one by its current entry.
    if "Selection" in combo.get_interfaces() and Atspi.Selection.get_n_selected_children(combo) > 0:
        return Atspi.Selection.get_selected_child(combo, 0).get_name()
    return combo.get_name()


def expected(row):
    """The row's fields as read() gives them: no value or checked state where it names none, no description."""
    return {"role": row["role"], "name": row["name"], "value": row.get("value"),
            "checked": row.get("checked"), "description": row.get("description", "")}


def action(row):
    """What the player does at the row, as the transcript and a failure name it."""
    if row.get("load"):
        return "load"
    return f"key {row['key']}" if "key" in row else f"type {row['type']!r}"


def xdotool(*arguments):
    """xdotool's words on its standard output."""
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout.split()


def keyboard_window(pid):
    """The program's window that the window manager calls active and the X server sends the keys to."""
    try:
        active = xdotool("getactivewindow")
        focused = xdotool("getwindowfocus", "-f")
        shown = xdotool("search", "--onlyvisible", "--pid", str(pid))
    except subprocess.CalledProcessError:
        return None
    return active[0] if active and active == focused and active[0] in shown else None


def top_level(node):
    """The window that holds the control."""
    while node.get_parent() is not None and node.get_parent().get_role() != Atspi.Role.APPLICATION:
        node = node.get_parent()
    return node


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--language", required=True)
    parser.add_argument("--translations", required=True)
    parser.add_argument("--layout", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--transcript", required=True)
    parser.add_argument("command", nargs="+")
    arguments = parser.parse_args()

    rows = focus_stops.stops(arguments.language, arguments.translations)
    known = focus_stops.translations(arguments.language, arguments.translations)
    title = focus_stops.text(arguments.language, known, os.environ["VEXLORN_EDITOR_TITLE"])
    state = pathlib.Path(arguments.work, "party.st0")
    state.write_bytes(focus_stops.state_file(focus_stops.file_layout(arguments.layout)))
    transcript = pathlib.Path(arguments.transcript)
    transcript.write_text("", encoding="utf-8")

    focus = Focus()  # listening before the program starts, so that its first focus event is heard
    with open(pathlib.Path(arguments.work, "program.log"), "w") as log:
        program = subprocess.Popen(arguments.command, stdout=log, stderr=subprocess.STDOUT)
    focus.pid = program.pid

    def fail(message):
        print(f"FAIL: {message}", file=sys.stderr)
        if program.poll() is not None:
            print(f"  the program has ended, exit status {program.returncode}: "
                  f"{pathlib.Path(arguments.work, 'program.log').read_text()}", file=sys.stderr)
        sys.exit(1)

    def focus_in(role, window_role, window_title=None):
        """Whether the keyboard is on a control of the role in a window of the role (and title, if given)."""
        try:
            if focus.node is None or focus.node.get_role() != role:
                return False
            window = top_level(focus.node)
            return window.get_role() == window_role and window_title in (None, window.get_name())
        except GLib.Error:
            return False

    # The new window, with the keyboard on its character tabs.
    if not poll(START_LIMIT, lambda: focus_in(Atspi.Role.PAGE_TAB_LIST, Atspi.Role.FRAME, title), focus):
        fail(f'the window "{title}" never had the keyboard on its character tabs; the bus said {read(focus.node)}')
    editor = poll(STEP_LIMIT, lambda: keyboard_window(program.pid), focus)
    if editor is None:
        fail("the X server never sent the keys to the editor window")

    for number, row in enumerate(rows):
        if row.get("load"):
            # File, Load by Ctrl+O; the file's name typed once the dialog's name box has the keyboard.
            xdotool("key", "--clearmodifiers", "ctrl+o")
            if not poll(STEP_LIMIT, lambda: focus_in(Atspi.Role.TEXT, Atspi.Role.DIALOG), focus):
                fail(f"Ctrl+O showed no file dialog with the keyboard in its name box; the bus said {read(focus.node)}")
            if not poll(STEP_LIMIT, lambda: keyboard_window(program.pid) not in (None, editor), focus):
                fail("the X server never sent the keys to the file dialog")
            xdotool("type", "--delay", "20", str(state))
            xdotool("key", "--clearmodifiers", "Return")
            # Only the editor left, and the keys going to it again.
            if not poll(STEP_LIMIT, lambda: keyboard_window(program.pid) == editor and
                        xdotool("search", "--onlyvisible", "--pid", str(program.pid)) == [editor], focus):
                fail("the keyboard never came back to the editor window alone after the load")
        elif "key" in row:
            xdotool("key", "--clearmodifiers", row["key"])
        else:
            xdotool("type", "--delay", "20", row["type"])
        want = expected(row)

        def as_wanted():
            said = read(focus.node)
            return said if said == want else None

        got = poll(STEP_LIMIT, as_wanted, focus)
        said = got or read(focus.node)
        with transcript.open("a", encoding="utf-8") as lines:  # row by row, so that a failure leaves the rows before
            lines.write(f"{action(row)}\t{json.dumps(said, ensure_ascii=False)}\n")
        if got is None:
            differing = [field for field in FIELDS if said is None or said.get(field) != want[field]]
            fail(f"row {number} ({action(row)}): the focused control was to be\n"
                 f"  {json.dumps(want, ensure_ascii=False)}\n"
                 f"but after {STEP_LIMIT} s the bus gave\n"
                 f"  {json.dumps(said, ensure_ascii=False)}\n"
                 f"  differing in: {', '.join(differing)}")

    program.terminate()
    program.wait(timeout=STEP_LIMIT)
    print(f"focus stops ({arguments.language}): {len(rows)} stops as the table says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
