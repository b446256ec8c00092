#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole suite with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ (benchmarks left out) and runs it through CTest. Arguments go to ctest.
# Every report fails the stage, also one from a process whose exit status no test looks at (the
# editor that the keyboard session drives): reports are written to build-sanitize/reports/ and
# shown at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/ensure_packages.sh"
require_packages "${vexlorn_build_packages[@]}" "${vexlorn_test_packages[@]}"

build="$root/build-sanitize"
# Unoptimised: it compiles faster, and the reports point at the code as written.
(cd "$root" && cmake --preset sanitize >/dev/null && cmake --build --preset sanitize --parallel "$(nproc)")

reports="$build/reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan:log_exe_name=1"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan:log_exe_name=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan_system_libraries.supp:print_suppressions=0"

status=0
(cd "$root" && ctest --preset sanitize --label-exclude orca "$@") || status=$?
# The screen-reader session runs with every check but the leak check. While a screen reader listens, Qt's
# accessibility bridge keeps a copy of each key event until the screen reader's registry answers, and the
# copy of the last key before File, Exit is still waiting when the program ends: 108 bytes that Qt never
# frees. Its frame has no name in Qt's stripped library, so no suppression could name it alone.
(cd "$root" && ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
  ctest --preset sanitize --label-regex orca "$@") || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "==== $(basename "$report")"
    cat "$report"
  done
  echo "FAIL: the sanitizers reported the faults above" >&2
  exit 1
fi
exit "$status"
