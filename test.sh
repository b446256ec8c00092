#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through CTest; then the whole tree built in
# Release with gcc and with clang, 30 seconds of fuzzing per fuzz target, the whole suite again built with the
# sanitizers, and the tests as Windows programs under Wine and the Windows download.
#   ./test.sh [--quick] [ctest arguments]   --quick: the normal suite alone, without the package build and
#   the screen-reader session
# CTest runs the tests side by side, one per core; those that start an X server take turns.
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
ensure_packages
if [ "$quick" = false ]; then
  # Qt for Windows is built once per machine (about 40 minutes) at the lowest priority, beside the Linux
  # suite, whose tests leave the processor idle for much of their time.
  ensure_windows_packages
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
build_vexlorn
ctest --preset default --parallel "$(nproc)" "${labels[@]}" "$@"
if [ "$quick" = false ]; then
  stop_if_windows_qt_failed
  scripts/compilers.sh     # the whole tree in Release with gcc and with clang, warnings as errors
  stop_if_windows_qt_failed
  scripts/fuzz.sh 30
  stop_if_windows_qt_failed
  scripts/sanitize.sh "$@"
  # Last, so that the stages above run while Qt for Windows builds, when it is not built yet.
  wait "$windows_qt"
  stop_if_windows_qt_failed
  scripts/windows_tests.sh # the player's download, and the state layer and the editor as Windows programs under Wine
fi
