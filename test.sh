#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through CTest; then the whole tree built in
# Release with gcc and with clang, 30 seconds of fuzzing per fuzz target, the whole suite again built with the
# sanitizers, the tests as Windows programs under Wine and the Windows download, and the web page in
# headless Chromium.
#   ./test.sh [--quick] [ctest arguments]   --quick: the normal suite alone, without the package build and
#   the screen-reader session
# CTest runs the tests side by side, one per core; those that start an X server take turns.
# However the run ends (a stage fails, Ctrl+C, SIGTERM, or the last stage passes), every process that it
# started has ended when it returns; Qt for Windows and Qt for the browser, if they were being built, resume
# on the next run.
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

windows_qt="" web_qt=""
end_run() {
  local status=$1
  trap - EXIT INT TERM
  # The subshells that report on the Qt builds first, so that an interrupted build is not reported as failed.
  [ -z "$windows_qt" ] || kill "$windows_qt" 2>/dev/null || true
  [ -z "$web_qt" ] || kill "$web_qt" 2>/dev/null || true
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
    "${vexlorn_windows_packages[@]}" "${vexlorn_web_packages[@]}"
  # Qt for Windows and Qt for the browser are built once per machine (about 35 and 10 minutes) at the lowest
  # priority, beside the Linux suite, whose tests leave the processor idle for much of their time.
  mkdir -p build
  rm -f build/windows_qt.failed build/web_qt.failed
  # build_qt_aside NAME WHAT: scripts/NAME.sh in the background. A failure is told at once, not after the
  # stages that run meanwhile; the run then stops at the next stage.
  build_qt_aside() {
    (
      if ! "scripts/$1.sh" >"build/$1.log" 2>&1; then
        touch "build/$1.failed"
        { echo "test.sh: building $2 failed; the end of build/$1.log:"; tail -n 40 "build/$1.log"; } >&2
      fi
    ) &
  }
  build_qt_aside windows_qt "Qt for Windows"
  windows_qt=$!
  build_qt_aside web_qt "Qt for the browser"
  web_qt=$!
fi
stop_if_qt_failed() { if [ -f build/windows_qt.failed ] || [ -f build/web_qt.failed ]; then exit 1; fi; }
run_stage configure_vexlorn
run_stage build_vexlorn
run_stage ctest --preset default --parallel "$(nproc)" "${labels[@]}" "$@"
if [ "$quick" = false ]; then
  stop_if_qt_failed
  run_stage scripts/compilers.sh # the whole tree in Release with gcc and with clang, warnings as errors
  stop_if_qt_failed
  run_stage scripts/fuzz.sh 30
  stop_if_qt_failed
  run_stage scripts/sanitize.sh "$@"
  # Last, so that the stages above run while Qt for Windows and for the browser build, when they are not
  # built yet.
  wait "$web_qt"
  web_qt=""
  stop_if_qt_failed
  run_stage scripts/web_tests.sh # the web page in headless Chromium, its saves against the desktop program's
  wait "$windows_qt"
  windows_qt=""
  stop_if_qt_failed
  run_stage scripts/windows_tests.sh # the player's download, and the state layer and the editor as Windows programs under Wine
fi
