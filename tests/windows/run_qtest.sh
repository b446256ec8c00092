#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program as a Windows program under Wine, on the X server that it is given, and prints its
# results. Wine loses a Windows program's standard output when that is a pipe or a file, as under CTest, so
# QtTest writes its results to a file, read back here; the exit status is the program's.
# A window manager runs beside it: without one, Wine waits two seconds for an answer that never comes each
# time a window is hidden or closed (every file dialog, every test's window).
#   run_qtest.sh WINE [--no-window-manager] PROGRAM.exe [QtTest arguments...]
set -euo pipefail
wine=$1
shift
window_manager=yes
if [ "$1" = --no-window-manager ]; then
    window_manager=no
    shift
fi
program=$1
shift

work=$(mktemp -d)
wm_pid=""
trap '[ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/../e2e/x_session.sh"
[ "$window_manager" = no ] || start_window_manager

windows_path() { printf 'Z:%s' "${1//\//\\}"; } # Z: is the root of the Unix tree

results="$work/results.txt"
wineserver="$(dirname "$wine")/wineserver"
# The prefix's Wine session (its desktop among it) ends here, while this X server still runs: a session
# left to die with its X server could meet the next test's program starting in the same prefix.
run() {
  status=0
  "$wine" "$program" -o "$(windows_path "$results"),txt" "$@" || status=$?
  "$wineserver" -w
}
run "$@"
# No results at all: the program never reached its first test. Once in a full run, Wine ended such a start
# at once without a word; a program that cannot start fails the same way again. The second start is said
# loudly and counted (VEXLORN_QTEST_RETRIES, a file that each run of the tests starts empty): a second one
# in the same run fails, as a fault that comes back is no longer Wine's chance.
if [ ! -f "$results" ]; then
  retries=${VEXLORN_QTEST_RETRIES:?set by the environment of the tests}
  echo "RETRIED: run_qtest: $(basename "$program") wrote no results (Wine's status $status); started once more" >&2
  if [ -s "$retries" ]; then
    echo "FAIL: run_qtest: a second program wrote no results in this run; the first: $(cat "$retries")" >&2
    exit 1
  fi
  echo "$(basename "$program") $*" >>"$retries"
  run "$@"
  if [ ! -f "$results" ]; then
    echo "run_qtest: $(basename "$program") wrote no results again (Wine's status $status)" >&2
    exit "$((status == 0 ? 1 : status))"
  fi
fi
tr -d '\r' <"$results"
exit "$status"
