#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need and is missing, builds the editor, and starts it.
#   ./run.sh [program arguments]   the desktop program
#   ./run.sh --web [PORT]          the web page: builds it (the first time, Qt for the browser too, about ten
#                                  minutes), serves it on 127.0.0.1 and prints its address
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure_packages.sh
if [ "${1:-}" = "--web" ]; then
  ensure_packages "${vexlorn_build_packages[@]}" "${vexlorn_web_packages[@]}"
  page="$(scripts/web_build.sh | tail -n 1)"
  exec python3 scripts/serve_page.py "$page" ${2:+"$2"}
fi
ensure_packages "${vexlorn_build_packages[@]}"
# A new build/ leaves the tests and benchmarks out (./test.sh adds them) and stops at no warning; an existing
# one is kept as it is.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build >/dev/null
else
  configure_vexlorn -DVEXLORN_BUILD_TESTS=OFF -DVEXLORN_BUILD_BENCH=OFF -DVEXLORN_WERROR=OFF
fi
build_vexlorn vexlorn
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Vexlorn is built (build/vexlorn) but needs a desktop session to show its window; to try it headless: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec ./build/vexlorn "$@"
