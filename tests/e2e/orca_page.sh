#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page with a real screen reader: Orca runs on a private desktop (screen_reader_desktop.sh) and
# Chromium shows the page in a window there, its accessibility tree on the accessibility bus. The keyboard
# is put on the page with a click on its canvas; then Ctrl+O loads a state file through the browser's
# chooser (answered over the DevTools pipe, orca_page_browser.py), and after Tab Orca must say the Job
# box's name and its value, as it does in the desktop program's session (orca_session.sh). Starts and ends
# everything itself, in a PID namespace of its own; what Orca said goes to orca_page_transcript.txt in
# VEXLORN_SHOT_DIR (or the temporary folder).
# Usage: orca_page.sh PAGE_FOLDER path/to/file_layout.sh
#   PAGE_FOLDER: the built page (vexlorn.html and its files), served as it is.
# Needs what screen_reader_desktop.sh needs, Chromium (/usr/bin/chromium), python3 and unshare (util-linux).
# shellcheck disable=SC2154 # the limits and orca_log come from the scripts sourced, browser_PID from coproc
# shellcheck disable=SC2034 # editor_pid is read by x_session.sh's fail
set -euo pipefail

if [ "${VEXLORN_OWN_PID_NAMESPACE:-}" != 1 ]; then
    # Every process that the session starts (the browser's helpers, the speech server) ends with it.
    user_namespace=()
    [ "$(id -u)" -eq 0 ] || user_namespace=(--user --map-root-user)
    VEXLORN_OWN_PID_NAMESPACE=1 exec unshare "${user_namespace[@]}" --pid --fork --kill-child --mount-proc \
        "$0" "$@"
fi

page=$(cd "$1" && pwd)
layout=$2
work=$(mktemp -d)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$here/../support/test_helpers.sh" # before x_session.sh, whose fail says more
source "$here/x_session.sh"
source "$here/screen_reader_desktop.sh"
[ -f "$page/vexlorn.html" ] || fail "no vexlorn.html in $page"
transcript="${VEXLORN_SHOT_DIR:-$work}/orca_page_transcript.txt"

cleanup() {
    local status=$?
    kill "${browser_pid:-}" "${orca_pid:-}" "${wm_pid:-}" 2>/dev/null || true
    if [ "$status" != 0 ] && [ -n "${VEXLORN_SHOT_DIR:-}" ]; then
        cp "$orca_log" "$VEXLORN_SHOT_DIR/orca_page_failure_orca.log" 2>/dev/null || true
        cp "$work/browser.log" "$VEXLORN_SHOT_DIR/orca_page_failure_browser.log" 2>/dev/null || true
    fi
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

# --- The browser, over its pipe ---------------------------------------------------------------------------------
# ask <command>: sends the command to the browser's driver and leaves its answer in `reply`; an error, or no
# answer in time, fails the test.
reply=""
ask() {
    printf '%s\n' "$1" >&"${browser[1]}"
    read -r -t "$step_limit" -u "${browser[0]}" reply ||
        fail "the browser's driver did not answer \"$1\": $(tail -n5 "$work/browser.log")"
    case "$reply" in error*) fail "the browser's driver, on \"$1\": ${reply#error }" ;; esac
}
canvas_has_keyboard() { ask focused && [ "$reply" = yes ]; }

# The party of the focus stops' table, whose first character's Job is 173.
state="$work/party.st0"
PYTHONPATH="$here/../support" python3 -c '
import sys, focus_stops
sys.stdout.buffer.write(focus_stops.state_file(focus_stops.file_layout(sys.argv[1])))' "$layout" >"$state" ||
    fail "could not write the state file"

# --- The desktop, the screen reader and the page ------------------------------------------------------------------
make_private_home
start_x_server
start_window_manager
start_screen_reader
: >"$transcript"
coproc browser { exec python3 "$here/orca_page_browser.py" "$page" 2>"$work/browser.log"; }
browser_pid=$browser_PID
read -r -t "$start_limit" -u "${browser[0]}" ready || fail "the page did not start: $(tail -n5 "$work/browser.log")"
case "$ready" in ready\ *) ;; *) fail "the page did not start: ${ready#error }" ;; esac
chromium_pid=${ready#ready }
editor_pid=$chromium_pid # what a failure lists the shown windows of
chromium_window() { xdotool search --onlyvisible --pid "$chromium_pid" 2>/dev/null | head -n1; }
found_chromium() { window=$(chromium_window) && [ -n "$window" ]; }
wait_until "$start_limit" "the browser's window" found_chromium
wait_until "$step_limit" "the keyboard on the browser's window" keyboard_on "$window"

# A click on the canvas, near the window's lower left corner, clear of the editor's window in the middle
# of the page: the browser's keyboard leaves its address bar for the page.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 30)) $((Y + HEIGHT - 30)) click 1
wait_until "$step_limit" "the keyboard on the page's canvas" canvas_has_keyboard

mark=$(spoken | wc -l)
press ctrl+o
ask "choose $state"
ask "loaded 1"
printf 'ctrl+o\t%s\n' "$(spoken_since_mark | paste -sd'|' | sed 's/|/ | /g')" >>"$transcript"

# Chromium's entry role, with the box's name and its whole value in one utterance.
stop Tab "Job entry 173."
echo "orca page: 1 passed, 0 failed"
