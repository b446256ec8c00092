#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page and the bare page beside it (web/bare_page.cpp), then measures both in headless Chromium
# (bench/web/page_measure.py): the transfer sizes, the first painted window, a Load and a Save. The figures go
# into docs/measurements.md by hand. Options after ROUNDS go to page_measure.py: --phone measures both pages
# as a phone on 4G.
#   scripts/web_measure.sh [ROUNDS [--phone]]
set -euo pipefail
cd "$(dirname "$0")/.."
page="$(scripts/web_build.sh | tail -n 1)"
eval "$(scripts/web_qt.sh --env)"
cmake --build build/web --target vexlorn_bare_page_files --parallel "$(nproc)" >&2
python3 bench/web/page_measure.py "$page" "${1:-10}" "${@:2}"
