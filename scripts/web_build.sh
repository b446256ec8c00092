#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor's web page into build/web/page, against the Qt for the browser that scripts/web_qt.sh
# builds (once per machine), and prints that folder as its last line. Other CMake options may follow.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure_packages.sh
require_packages "${vexlorn_web_packages[@]}"
qt="$(scripts/web_qt.sh | tail -n 1)"
eval "$(scripts/web_qt.sh --env)"
mkdir -p build
VEXLORN_WEB_QT="$qt" cmake --preset web "$@" >build/web_configure.log 2>&1 || {
  cat build/web_configure.log >&2
  exit 1
}
cmake --build --preset web --parallel "$(nproc)" >&2
echo "$PWD/build/web/page"
