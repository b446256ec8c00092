#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the editor against a baseline window of the same size, in alternating runs under an X
# server: the CPU time of all the program's threads until its window is shown and has gone idle, and
# its peak resident memory then. Prints every run, the medians and the median of the ratios
# editor/baseline, pair by pair. The baseline is the window with one control of each kind that the
# editor shows (bench/one_of_each_window), its floor; build/bench/bare_window, a window with no
# controls, is the other baseline.
# Usage, on an X server with the tests' screen (VEXLORN_TEST_SCREEN in tests/CMakeLists.txt):
#   xvfb-run -a -s "-screen 0 SCREEN" bench/startup.sh [build/vexlorn] [build/bench/one_of_each_window] [runs]
# The first program may be given with its arguments, as one word: "build/bench/one_of_each_window 641x252".
set -euo pipefail
source "$(dirname "$0")/wait_for_window.sh"
read -ra editor <<<"${1:-build/vexlorn}"
base=${2:-build/bench/one_of_each_window}
runs=${3:-50}

# A window manager, as on a desktop; it also keeps the X server from resetting between runs.
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

# Starts the program, waits until its window is visible, lets it paint and go idle, then prints
# its CPU time in ms (every thread, from /proc's scheduler figures) and its peak memory in KiB.
measure() {
    "$@" >/dev/null 2>&1 &
    local pid=$!
    # Polled every 10 ms: xdotool's own --sync waits half a second between looks.
    wait_for_window "$pid" 0.01 2000 "$*"
    sleep 0.5 # its first paint, after which it waits for input and uses no more CPU
    # Every thread that it started is still running then, so the sum over its threads is its
    # whole CPU time.
    local cpu_ns=0 task
    for task in /proc/"$pid"/task/*; do
        cpu_ns=$((cpu_ns + $(cut -d' ' -f1 "$task/schedstat")))
    done
    local peak_kib
    peak_kib=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    if [ "${window_size:-}" = "" ]; then
        local window
        window=$(xdotool search --onlyvisible --pid "$pid" | head -n1)
        window_size=$(xdotool getwindowgeometry --shell "$window" | awk -F= '
            /^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w "x" h}')
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((cpu_ns / 1000)) $peak_kib"
}

load=$(cut -d' ' -f1-3 /proc/loadavg)
# One run of each first, not counted: it fills the file cache and gives the editor's size.
window_size=""
measure "${editor[@]}" >/dev/null
measure "$base" "$window_size" >/dev/null

results=$(mktemp)
trap 'kill $wm 2>/dev/null || true; rm -f "$results"' EXIT
echo "run   editor: CPU ms  peak MiB    base: CPU ms  peak MiB    editor/base: CPU  memory"
for run in $(seq "$runs"); do
    read -r editor_us editor_kib < <(measure "${editor[@]}")
    read -r base_us base_kib < <(measure "$base" "$window_size")
    awk -v run="$run" -v e="$editor_us" -v ek="$editor_kib" -v b="$base_us" -v bk="$base_kib" 'BEGIN {
        printf "%3d %15.1f %9.1f %15.1f %9.1f %18.3f %7.3f\n", run, e / 1000, ek / 1024, b / 1000, bk / 1024, e / b, ek / bk
    }' | tee -a "$results"
done
median() { awk -v f="$1" '{print $f}' "$results" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
lowest() { awk -v f="$1" '{print $f}' "$results" | sort -n | head -n1; }
printf "median %13.1f %9.1f %15.1f %9.1f %18.3f %7.3f\n" \
    "$(median 2)" "$(median 3)" "$(median 4)" "$(median 5)" "$(median 6)" "$(median 7)"
# The quickest start of each program, the one least disturbed by the rest of the machine.
awk -v e="$(lowest 2)" -v b="$(lowest 4)" 'BEGIN { printf "least %14.1f %25.1f %28.3f\n", e, b, e / b }'
echo "($runs alternating pairs; window $window_size; load average before: $load, after: $(cut -d' ' -f1-3 /proc/loadavg))"
