#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the built editor with real X keyboard input, as a player without a mouse would:
# load a state file through the dialog, Tab to fields and type, save with Ctrl+S, open and
# close About, and leave through the File menu. Checks the bytes that the save wrote.
# Every step waits for what the user would see (a window shown or gone, the keyboard on a
# window, a byte in the file), each with a time limit and its own failure message.
# Usage: xvfb-run -a -s "-screen 0 1024x768x24 -noreset" keyboard_session.sh path/to/vexlorn
# (-noreset: an X server resets when its last client leaves, and refuses the clients that
# connect meanwhile; the short-lived xprop and xdotool calls that poll would make it reset
# under the window manager's start.)
# Needs xdotool, openbox and xprop/xwininfo (x11-utils); takes screenshots when ImageMagick's
# import is installed.
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'kill "${editor_pid:-}" "${wm_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
shots=${VEXLORN_SHOT_DIR:-$work}

editor_title="Quendra (NES) Save State Editor v1.0"
# The non-native QFileDialog titles itself from its accept mode: "Open" for an open dialog.
dialog_title="Open"
about_title="About Quendra (NES) Editor"
# Time limits in seconds. They only bound a failure: a passing run waits as long as the program
# takes and no longer. Starting a program on a busy machine can take long (font caches, disk).
start_limit=60
step_limit=30
# The windows found on the way, as xdotool numbers them.
editor="" dialog="" about=""

shot() { if command -v import >/dev/null; then import -window root "$shots/$1" 2>/dev/null || true; fi; }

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
    shot keyboard_session_failure.png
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

byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
put_byte() { printf "\\$(printf '%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
byte_is() { [ "$(byte_at "$1" "$2")" = "$3" ]; }
# wait_byte <file> <offset> <value> <what>: waits until the byte holds the value; a failure
# says which value is there instead.
wait_byte() {
    poll "$step_limit" byte_is "$1" "$2" "$3" || fail "waited $step_limit s for $4: byte $2 is $(byte_at "$1" "$2"), not $3"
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

# A state file with a tail beyond the regions: character 1 has Job 3 and Level 7, money 500.
state="$work/party.st0"
head -c 600 /dev/zero | tr '\0' '\125' >"$state"
for offset in $(seq 256 511) $(seq 192 255) 27 28 29 30 31; do put_byte "$state" "$offset" 0; done
put_byte "$state" 256 3
put_byte "$state" 257 7
put_byte "$state" 28 244
put_byte "$state" 29 1

# Without a window manager keyboard focus follows the pointer and keys go astray.
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_until "$start_limit" "the window manager (openbox) to start on display $DISPLAY" wm_running
"$program" &
editor_pid=$!
wait_until "$start_limit" "the editor window \"$editor_title\"" found editor NORMAL none "$editor_title"
wait_until "$step_limit" "the keyboard on the new editor window" keyboard_on "$editor"

xdotool key --clearmodifiers ctrl+o
wait_until "$start_limit" "Ctrl+O to open the file dialog \"$dialog_title\" over the editor" \
    found dialog DIALOG "$editor" "$dialog_title"
wait_until "$step_limit" "the keyboard on the file dialog" keyboard_on "$dialog"
xdotool type --delay 20 "$state"
# Return while the name completion may still be open: the editor must get the keyboard back.
xdotool key Return
wait_until "$step_limit" "Return to close the file dialog" not_shown "$dialog"
wait_until "$step_limit" "the file dialog's completion popup to close" only_editor_shown
wait_until "$step_limit" "the keyboard back on the editor after the file dialog" keyboard_on "$editor"

# The focus is back on the character tabs: Tab to Job, Tab to Level, and type.
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 "42"
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 "300"
shot keyboard_session_edited.png
xdotool key ctrl+s

wait_byte "$state" 256 42 "Ctrl+S to save Job 42"
wait_byte "$state" 257 255 "Ctrl+S to save Level 300 clamped to 255"

# About opens from the menu bar with Alt+A and closes with Escape.
xdotool key alt+a
wait_until "$step_limit" "Alt+A to open \"$about_title\" over the editor" found about DIALOG "$editor" "$about_title"
wait_until "$step_limit" "the keyboard on the About window" keyboard_on "$about"
xdotool key Escape
wait_until "$step_limit" "Escape to close About" not_shown "$about"
wait_until "$step_limit" "the keyboard back on the editor after About" keyboard_on "$editor"

# File, Exit by access keys ends the program.
xdotool key alt+f
wait_until "$step_limit" "Alt+F to open the File menu" file_menu_open
xdotool key e
wait_until "$step_limit" "File, Exit to end the program" editor_ended
status=0
wait "$editor_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with exit status $status after File, Exit"

# The program has ended, so the file holds all that the save wrote: what was not edited is as it was.
if ! byte_is "$state" 28 244 || ! byte_is "$state" 29 1; then
    fail "money changed: bytes 28, 29 are $(byte_at "$state" 28), $(byte_at "$state" 29), not 244, 1"
fi
if ! byte_is "$state" 599 85 || [ "$(stat -c %s "$state")" != 600 ]; then
    fail "the tail beyond the regions changed: byte 599 is $(byte_at "$state" 599), size $(stat -c %s "$state")"
fi
echo "keyboard session: 1 passed, 0 failed"
