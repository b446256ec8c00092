#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the editor window's controls over the accessibility bus, as a screen reader does.

Prints one line per focusable control: its role, its name and, where a label names it, the
label's text. Exits non-zero when a control has no name, when two share one, or when the item
list is not labelled. Usage: read_accessible_names.py <seconds to wait for the window>; the window's
title comes from VEXLORN_EDITOR_TITLE, which the test sets.
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TITLE = os.environ["VEXLORN_EDITOR_TITLE"]
INPUT_ROLES = {
    Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.CHECK_BOX, Atspi.Role.COMBO_BOX,
    Atspi.Role.SCROLL_BAR, Atspi.Role.PAGE_TAB_LIST,
}


def find_window(deadline):
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is not None and window.get_name() == TITLE:
                    return window
        time.sleep(0.1)  # polling the bus until the window is there
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def labelled_by(node):
    texts = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for k in range(relation.get_n_targets()):
                texts.append(relation.get_target(k).get_name())
    return texts


def main():
    window = find_window(time.monotonic() + float(sys.argv[1]))
    if window is None:
        print("FAIL: the editor window never appeared on the accessibility bus")
        return 1
    failures = []
    names = {}
    for node in walk(window):
        if node.get_role() not in INPUT_ROLES or not node.get_state_set().contains(Atspi.StateType.FOCUSABLE):
            continue
        role = node.get_role_name()
        name = node.get_name()
        labels = labelled_by(node)
        print(f"{role}: {name!r} labelled by {labels}")
        if node.get_role() == Atspi.Role.COMBO_BOX:
            if not labels:
                failures.append("the item list has no label")
            continue  # a list is read by its current entry
        if not name:
            failures.append(f"a {role} has no name")
        elif name in names:
            failures.append(f"two controls are both named {name!r}")
        names[name] = role
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
