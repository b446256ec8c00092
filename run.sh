#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure_packages.sh
ensure_packages
build_vexlorn vexlorn
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Vexlorn is built (build/vexlorn) but needs a desktop session to show its window; to try it headless: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec ./build/vexlorn "$@"
