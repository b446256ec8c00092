#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure_packages.sh
ensure_packages
build_vexlorn
cd build
ctest --output-on-failure --timeout 300 "$@"
../scripts/windows_tests.sh # the state layer again, as Windows programs under Wine
