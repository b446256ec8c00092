#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the player's Windows download: the editor built in Release with MinGW-w64 against the Qt for Windows
# that scripts/windows_qt.sh builds (once per machine), stripped, with the DLLs, plugins, licences, README and
# guide beside it, zipped. Its own build folder, build/windows-release, holds nothing but the program; the tests'
# unoptimised build stays in build/windows. Prints the zip's path as its last line.
#   scripts/windows_release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure_packages.sh
require_packages "${vexlorn_windows_packages[@]}"
qt="$(scripts/windows_qt.sh | tail -n 1)"

VEXLORN_WINDOWS_QT="$qt" cmake --preset windows-release >/dev/null
cmake --build --preset windows-release --parallel "$(nproc)" >&2 # the package
# The zip of this version, by the name that the package step gave it: a zip of an older version left in the
# folder is never taken for it.
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/windows-release/CPackConfig.cmake)
zip="$PWD/build/windows-release/$name.zip"
if [ -z "$name" ] || [ ! -f "$zip" ]; then
  echo "windows_release: the package step made no ${name:-(unnamed)}.zip in build/windows-release" >&2
  exit 1
fi
echo "$zip"
