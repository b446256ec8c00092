#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that drive the editor on an X server share: its windows found as the user sees them
# (shown, of a type, for an owner, with a title), waits with time limits that name what was awaited, and a
# failure that says what was on the screen instead. Sourced; the caller sets `work` (a temporary folder)
# and, once started, `editor_pid`. The editor's and About's titles come from the test's environment
# (tests/support/CMakeLists.txt).
# Needs xdotool, openbox and xprop/xwininfo (x11-utils); takes screenshots when ImageMagick's import is
# installed.

editor_title=${VEXLORN_EDITOR_TITLE:?set by the test}
# The non-native QFileDialog titles itself from its accept mode: "Open" for an open dialog.
dialog_title="Open"
about_title=${VEXLORN_ABOUT_TITLE:?set by the test}
save_title="Save" # the title of what a save says when it fails
# Time limits in seconds. They only bound a failure: a passing run waits as long as the program
# takes and no longer. Starting a program on a busy machine can take long (font caches, disk).
start_limit=60
step_limit=30
# The windows found on the way, as xdotool numbers them.
editor="" dialog="" about="" refusal=""

# text_in <.ts file, or "" for English> <English> [<count>] [<argument>...]: the text as the program shows it
# in the file's language, with %n (a count, in the language's plural form for it) and %1, %2... filled in.
# Needs python3.
text_in() {
    python3 - "$@" <<'PY'
import sys, xml.etree.ElementTree as ElementTree
path, english, *rest = sys.argv[1:]
text, language = english, ""
if path:
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "")
    for message in root.iter("message"):
        if message.findtext("source") == english:
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            text = forms or translation.text or ""
            break
    else:
        sys.exit(f"no text \"{english}\" in {path}")
count = int(rest.pop(0)) if "%n" in english else None
if isinstance(text, list):  # one form for Japanese; French's singular takes 0 too
    singular = count in (0, 1) if language.startswith("fr") else count == 1
    text = text[0] if len(text) == 1 or singular else text[1]
if count is not None:
    text = text.replace("%n", str(count))
for number, argument in enumerate(rest, 1):
    text = text.replace(f"%{number}", argument)
print(text)
PY
}

shot() { if command -v import >/dev/null; then import -window root "${VEXLORN_SHOT_DIR:-$work}/$1" 2>/dev/null || true; fi; }

# What the program shows, to say in a failure what was on the screen instead.
describe_screen() {
    local id status=0
    if [ -z "${editor_pid:-}" ]; then
        echo "  the program was not started" >&2
    elif kill -0 "$editor_pid" 2>/dev/null; then
        echo "  the program is running" >&2
    else
        wait "$editor_pid" 2>/dev/null || status=$?
        echo "  the program has ended, exit status $status" >&2
    fi
    x_server_up || echo "  the X server on display ${DISPLAY:-(none)} does not accept connections" >&2
    if [ -z "${wm_pid:-}" ]; then
        echo "  the window manager was not started" >&2
    elif kill -0 "$wm_pid" 2>/dev/null; then
        echo "  the window manager is running" >&2
    else
        status=0
        wait "$wm_pid" 2>/dev/null || status=$?
        echo "  the window manager has ended, exit status $status; it said: $(tr '\n' ' ' <"$work/openbox.log")" >&2
    fi
    echo "  windows of the program shown:" >&2
    for id in $(xdotool search --onlyvisible --pid "${editor_pid:-0}" 2>/dev/null); do
        echo "    $id: type $(window_type "$id"), title \"$(window_title "$id")\", for $(window_owner "$id")" >&2
    done
    echo "  active window: $(xdotool getactivewindow 2>/dev/null || echo none)," \
         "keyboard focus: $(xdotool getwindowfocus -f 2>/dev/null || echo none)" >&2
}

fail() {
    echo "FAIL: $*" >&2
    describe_screen || true
    shot "$(basename "$0" .sh)_failure.png"
    exit 1
}

# poll <seconds> <command...>: runs the command every 0.1 s until it succeeds (status 0) or
# the seconds have passed (status 1).
poll() {
    local seconds=$1
    shift
    local now=${EPOCHREALTIME//[.,]/}
    local deadline=$((now + seconds * 1000000))
    until "$@"; do
        now=${EPOCHREALTIME//[.,]/}
        ((now < deadline)) || return 1
        sleep 0.1
    done
}
# wait_until <seconds> <what is awaited> <command...>: fails the test, naming what it waited
# for, when the command does not succeed in time.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    poll "$seconds" "$@" || fail "waited ${seconds} s for $what"
}

# Window properties as the X server holds them. Window ids are decimal, as xdotool prints them.
property() { xprop -id "$1" -notype "$2" 2>/dev/null | sed -n "s/^$2[ :=]*//p"; }
window_type() { property "$1" _NET_WM_WINDOW_TYPE | cut -d, -f1; }
window_title() { property "$1" _NET_WM_NAME | sed 's/^"\(.*\)"$/\1/'; }
window_owner() {
    local owner
    owner=$(property "$1" WM_TRANSIENT_FOR | sed -n 's/^window id # //p')
    if [ -n "$owner" ]; then echo $((owner)); else echo none; fi
}
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
not_shown() { ! shown "$1"; }

# program_window <type> <owner> [<title>]: prints the first window of the editor's process that
# is shown with that window type (the first, most precise one it names), that stands for the
# owner window ("none": a top-level window) and, when given, has exactly that title.
program_window() {
    local type=_NET_WM_WINDOW_TYPE_$1 owner=$2 title=${3-} id
    for id in $(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null); do
        [ "$(window_type "$id")" = "$type" ] || continue
        [ "$(window_owner "$id")" = "$owner" ] || continue
        if [ $# -ge 3 ] && [ "$(window_title "$id")" != "$title" ]; then continue; fi
        echo "$id"
        return 0
    done
    return 1
}
found() { # found <variable> <program_window arguments...>: stores the window found in the variable.
    local name=$1 id
    shift
    id=$(program_window "$@") || return 1
    printf -v "$name" '%s' "$id"
}

x_server_up() { xprop -root -len 0 WM_NAME >/dev/null 2>&1; }
# The window manager has written its check window on the root window, and that window names itself.
wm_running() {
    local check
    kill -0 "$wm_pid" 2>/dev/null || return 1
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] &&
        [ "$(xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')" = "$check" ]
}
# The window manager calls the window active and the X server sends it the keys.
keyboard_on() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}
# No window of the program is shown but the editor: no dialog, menu or completion popup left over.
only_editor_shown() { [ "$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null)" = "$editor" ]; }
file_menu_open() { program_window DROPDOWN_MENU "$editor" >/dev/null; }
editor_ended() { ! kill -0 "$editor_pid" 2>/dev/null; }

# Without a window manager keyboard focus follows the pointer and keys go astray.
start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until "$start_limit" "the window manager (openbox) to start on display $DISPLAY" wm_running
}
