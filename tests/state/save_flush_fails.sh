#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that a save whose flush to the disk fails says so: strace makes every fdatasync of
# vexlorn_save_once fail with EIO, and the save must end with status 1 and the flush's error,
# naming the file and the system's reason.
#   save_flush_fails.sh path/to/vexlorn_save_once
# Exits 77 when strace is missing or this machine does not let it trace.
set -euo pipefail

helper=${1:?usage: save_flush_fails.sh path/to/vexlorn_save_once}

# shellcheck source=SCRIPTDIR/strace_support.sh
source "$(dirname "$0")/strace_support.sh"
file="$work/flush.state"
head -c 600 /dev/urandom >"$file"

status=0
ASAN_OPTIONS="$traced_asan" strace -f -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:error=EIO \
  "$helper" "$file" 2>"$work/stderr" || status=$?

expected="Could not flush \"$file\": Input/output error"
if [ "$status" -ne 1 ] || ! grep -qF -- "$expected" "$work/stderr"; then
  echo "FAIL: a save whose flush failed ended with status $status (1 expected) and said:" >&2
  cat "$work/stderr" >&2
  echo "instead of: $expected" >&2
  exit 1
fi
echo "the failed flush was reported: $expected"
