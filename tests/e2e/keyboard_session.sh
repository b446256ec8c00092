#!/usr/bin/env bash
# Drives the built editor with real X keyboard input, as a player without a mouse would:
# load a state file through the dialog, Tab to fields and type, save with Ctrl+S, open and
# close About, and leave through the File menu. Checks the bytes that the save wrote.
# Usage: keyboard_session.sh path/to/vexlorn   (needs an X display: run it under xvfb-run)
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'kill "${editor_pid:-}" "${wm_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
shots=${VEXLORN_SHOT_DIR:-$work}

fail() { echo "FAIL: $*" >&2; import -window root "$shots/keyboard_session_failure.png" 2>/dev/null || true; exit 1; }
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
put_byte() { printf "\\$(printf '%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1; }

# A state file with a tail beyond the regions: character 1 has Job 3 and Level 7, money 500.
state="$work/party.st0"
head -c 600 /dev/zero | tr '\0' '\125' >"$state"
for offset in $(seq 256 511) $(seq 192 255) 27 28 29 30 31; do put_byte "$state" "$offset" 0; done
put_byte "$state" 256 3
put_byte "$state" 257 7
put_byte "$state" 28 244
put_byte "$state" 29 1

# Without a window manager keyboard focus follows the pointer and keys go astray.
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
"$program" &
editor_pid=$!
editor=$(wait_window "Quendra \(NES\) Save State Editor") || fail "the editor window did not appear"
xdotool windowactivate --sync "$editor"

xdotool key --clearmodifiers ctrl+o
dialog=$(wait_window "^(Open|Find|Load).*") || fail "Ctrl+O did not open the file dialog"
xdotool windowactivate --sync "$dialog"
xdotool type --delay 20 "$state"
# Return while the name completion may still be open: the editor must get the keyboard back.
xdotool key Return
sleep 1

# The focus is back on the character tabs: Tab to Job, Tab to Level, and type.
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 "42"
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 "300"
import -window root "$shots/keyboard_session_edited.png"
xdotool key ctrl+s
sleep 1

[ "$(byte_at "$state" 256)" = 42 ] || fail "Job was not saved: $(byte_at "$state" 256)"
[ "$(byte_at "$state" 257)" = 255 ] || fail "Level was not clamped and saved: $(byte_at "$state" 257)"
[ "$(byte_at "$state" 28)" = 244 ] && [ "$(byte_at "$state" 29)" = 1 ] || fail "money changed"
[ "$(byte_at "$state" 599)" = 85 ] && [ "$(stat -c %s "$state")" = 600 ] || fail "the tail beyond the regions changed"

# About opens from the menu bar with Alt+A and closes with Escape.
xdotool key alt+a
about=$(wait_window "About Quendra \(NES\) Editor") || fail "Alt+A did not open About"
xdotool windowactivate --sync "$about"
xdotool key Escape
sleep 0.5
if xdotool search --onlyvisible --name "About Quendra" >/dev/null 2>&1; then fail "Escape did not close About"; fi

# File, Exit by access keys ends the program.
xdotool windowactivate --sync "$editor"
xdotool key alt+f
sleep 0.3
xdotool key e
for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$editor_pid" 2>/dev/null; then fail "File, Exit did not end the program"; fi
echo "keyboard session: 1 passed, 0 failed"
