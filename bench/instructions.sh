#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of each benchmark pair of window_bench with callgrind, which a busy
# machine does not disturb, and prints each side per iteration and the ratio editor/bare.
# Usage: bench/instructions.sh [build/bench/window_bench]
set -euo pipefail
bench=${1:-build/bench/window_bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Only what runs inside a benchmark's loop function is counted; each runs a fixed number of
# iterations, once, which the benchmark's own CSV output gives.
QT_QPA_PLATFORM=offscreen VEXLORN_BENCH_FIXED_ITERATIONS=1 \
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --collect-atstart=no \
    --toggle-collect='vexlorn::bench::BM_*' "$bench" --benchmark_format=csv \
    >"$work/iterations.csv" 2>"$work/valgrind.log" || {
    cat "$work/valgrind.log" >&2
    exit 1
}
callgrind_annotate --inclusive=yes --threshold=100 "$work/callgrind.out" >"$work/inclusive.txt"

awk -F, 'FNR == NR { if ($1 ~ /^"?BM_/) { gsub(/"|\/iterations:.*/, "", $1); iterations[$1] = $2 } next }
    match($0, /vexlorn::bench::BM_[A-Za-z]+/) {
        name = substr($0, RSTART + 16, RLENGTH - 16)
        split($0, words, " "); count = words[1]; gsub(/,/, "", count)
        if ((name in iterations) && !(name in per)) per[name] = count / iterations[name]
    }
    END {
        n = split("SlotStep PageFill StartUp", pairs, " ")
        for (i = 1; i <= n; ++i) {
            e = per["BM_" pairs[i] "Editor"]; b = per["BM_" pairs[i] "Bare"]
            if (e == "" || b == "") { printf "%s: not counted\n", pairs[i]; continue }
            printf "%-12s editor %12.0f  bare %12.0f  instructions per iteration  ratio %.2f\n", pairs[i], e, b, e / b
        }
    }' "$work/iterations.csv" "$work/inclusive.txt"
