#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows download holds one C++ runtime, which the program and Qt's DLLs share: the program imports the
# runtime DLLs that Qt's DLLs import, each shipped once, beside them. A program that linked its own copy would
# run two heaps of C++ state and two exception runtimes in one process.
#   download_one_runtime.sh OBJDUMP vexlorn-<version>-win64.zip
set -euo pipefail
objdump=$1 zip=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

unzip -q "$zip" -d "$work"
folder=$(echo "$work"/*/)
imports() { "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u; }

program_imports=$(imports "$folder/vexlorn.exe")
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll; do
  grep -qx "$runtime" <<<"$program_imports" || fail "vexlorn.exe does not import $runtime: $(echo $program_imports)"
  grep -qx "$runtime" <<<"$(imports "$folder/Qt6Core.dll")" || fail "Qt6Core.dll does not import $runtime"
  copies=$(find "$work" -iname "$runtime" | wc -l)
  [ "$copies" -eq 1 ] || fail "the download holds $copies copies of $runtime"
done
echo "vexlorn.exe imports: $(echo $program_imports)"
echo "one C++ runtime, shared by the program and Qt"
