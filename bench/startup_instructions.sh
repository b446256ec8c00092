#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the editor against a baseline window in instructions, which a busy machine does not
# disturb: each program runs once under callgrind until its window is shown and has gone idle. The
# baseline is the window with one control of each kind (bench/one_of_each_window), as in
# bench/startup.sh; build/bench/bare_window is the other.
# The kernel's share of a start (mapping the libraries, page faults) is not counted here, so this
# ratio runs higher than the CPU-time ratio of bench/startup.sh.
# Usage, on an X server with the tests' screen (VEXLORN_TEST_SCREEN in tests/CMakeLists.txt):
#   xvfb-run -a -s "-screen 0 SCREEN" bench/startup_instructions.sh [build/vexlorn] [build/bench/one_of_each_window] [WIDTHxHEIGHT]
# The first program may be given with its arguments, as one word: "build/bench/one_of_each_window 641x252".
set -euo pipefail
source "$(dirname "$0")/wait_for_window.sh"
read -ra editor <<<"${1:-build/vexlorn}"
bare=${2:-build/bench/one_of_each_window}
size=${3:-641x252} # the editor window's size, which bench/startup.sh prints
work=$(mktemp -d)

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1

# Prints the instructions that the program ran until its window showed and it went idle.
count() {
    local out="$work/callgrind.$1"
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1 &
    local pid=$!
    wait_for_window "$pid" 0.05 1200 "$*"
    sleep 3 # the first paint, slowed down fifty times
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk '/^totals:/ {print $2}' "$out"
}

editor_ir=$(count editor "${editor[@]}")
bare_ir=$(count bare "$bare" "$size")
awk -v e="$editor_ir" -v b="$bare_ir" 'BEGIN {
    printf "start-up to the shown window: editor %.1f M instructions, baseline %.1f M, ratio %.2f\n", e / 1e6, b / 1e6, e / b
}'
