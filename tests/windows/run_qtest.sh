#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program as a Windows program under Wine and prints its results. Wine loses a Windows
# program's standard output when that is a pipe or a file, as under CTest, so QtTest writes its results to
# a file, read back here; the exit status is the program's.
#   run_qtest.sh WINE PROGRAM.exe [QtTest arguments...]
set -euo pipefail
wine=$1 program=$2
shift 2

windows_path() { printf 'Z:%s' "${1//\//\\}"; } # Z: is the root of the Unix tree

results=$(mktemp)
trap 'rm -f "$results"' EXIT
status=0
"$wine" "$program" -o "$(windows_path "$results"),txt" "$@" || status=$?
tr -d '\r' <"$results"
exit "$status"
