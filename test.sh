#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through CTest; then the whole tree built in
# Release with gcc and with clang, 30 seconds of fuzzing per fuzz target, the whole suite again built with the
# sanitizers, and the tests as Windows programs under Wine and the Windows download.
#   ./test.sh [--quick] [ctest arguments]   --quick: the normal suite alone, without the package build and
#   the screen-reader session
# CTest runs the tests side by side, one per core; those that start an X server take turns.
# However the run ends (a stage fails, Ctrl+C, SIGTERM, or the last stage passes), every process that it
# started has ended when it returns; Qt for Windows, if it was being built, resumes on the next run.
set -euo pipefail
cd "$(dirname "$0")"
quick=false
labels=()
if [ "${1:-}" = "--quick" ]; then
  quick=true
  labels=(--label-exclude 'package|orca') # the package build, and the minutes with a screen reader
  shift
fi
source scripts/ensure_packages.sh
source scripts/run_mark.sh

windows_qt=""
end_run() {
  local status=$1
  trap - EXIT INT TERM
  # The subshell that reports on the Qt build first, so that an interrupted build is not reported as failed.
  [ -z "$windows_qt" ] || kill "$windows_qt" 2>/dev/null || true
  end_marked_processes
  exit "$status"
}
mark_run
trap 'end_run $?' EXIT
trap 'end_run 130' INT
trap 'end_run 143' TERM

# run_stage COMMAND...: runs a stage (a program or a function) in the background and waits for it, so that
# a signal to this script is handled at once rather than when the stage ends. In a subshell, the stage keeps
# Ctrl+C's SIGINT, which bash would have a background program ignore.
run_stage() {
  ("$@") &
  wait $!
}

if [ "$quick" = true ]; then
  ensure_packages "${vexlorn_build_packages[@]}" "${vexlorn_test_packages[@]}"
else
  ensure_packages "${vexlorn_build_packages[@]}" "${vexlorn_test_packages[@]}" "${vexlorn_stage_packages[@]}" \
    "${vexlorn_windows_packages[@]}"
  # Qt for Windows is built once per machine (about 40 minutes) at the lowest priority, beside the Linux
  # suite, whose tests leave the processor idle for much of their time.
  mkdir -p build
  rm -f build/windows_qt.failed
  # A failure is told at once, not after the stages that run meanwhile; the run then stops at the next stage.
  (
    if ! scripts/windows_qt.sh >build/windows_qt.log 2>&1; then
      touch build/windows_qt.failed
      { echo "test.sh: building Qt for Windows failed; the end of build/windows_qt.log:"; tail -n 40 build/windows_qt.log; } >&2
    fi
  ) &
  windows_qt=$!
fi
stop_if_windows_qt_failed() { if [ -f build/windows_qt.failed ]; then exit 1; fi; }
run_stage configure_vexlorn
run_stage build_vexlorn
run_stage ctest --preset default --parallel "$(nproc)" "${labels[@]}" "$@"
if [ "$quick" = false ]; then
  stop_if_windows_qt_failed
  run_stage scripts/compilers.sh # the whole tree in Release with gcc and with clang, warnings as errors
  stop_if_windows_qt_failed
  run_stage scripts/fuzz.sh 30
  stop_if_windows_qt_failed
  run_stage scripts/sanitize.sh "$@"
  # Last, so that the stages above run while Qt for Windows builds, when it is not built yet.
  wait "$windows_qt"
  windows_qt=""
  stop_if_windows_qt_failed
  run_stage scripts/windows_tests.sh # the player's download, and the state layer and the editor as Windows programs under Wine
fi
