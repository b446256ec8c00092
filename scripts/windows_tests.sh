#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the player's download (scripts/windows_release.sh), cross-builds Vexlorn and its tests for Windows
# with MinGW-w64 into build/windows, against the Qt for Windows that scripts/windows_qt.sh builds (once per
# machine), and runs the tests there as Windows programs under Wine (tests/windows), the download's tests on
# that very zip. test.sh calls it after the Linux suite; extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure_packages.sh
require_packages "${vexlorn_windows_packages[@]}"
qt="$(scripts/windows_qt.sh | tail -n 1)"
release_zip="$(scripts/windows_release.sh | tail -n 1)"
build_vexlorn vexlorn_file_layout_sh # the state file's layout for the test scripts, which the host writes

# Unoptimised: it builds in about a third of the time, and what this build proves is behaviour.
VEXLORN_WINDOWS_QT="$qt" cmake --preset windows -DVEXLORN_FILE_LAYOUT_SH="$PWD/build/tests/support/file_layout.sh" \
  -DVEXLORN_RELEASE_ZIP="$release_zip" >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
ctest --preset windows "$@"
