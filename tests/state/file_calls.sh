#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves how the state file is touched: a load is one open, one read of the file's first 512 bytes
# and a close; a save is an open, one read, one write, the flush and a close, then the load again.
# strace names each descriptor's file (-y), so that every call on the state file is seen, whatever
# the C library calls it.
#   file_calls.sh path/to/vexlorn_save_once
# Exits 77 when strace is missing or this machine does not let it trace.
set -euo pipefail

helper=${1:?usage: file_calls.sh path/to/vexlorn_save_once}

# shellcheck source=SCRIPTDIR/strace_support.sh
source "$(dirname "$0")/strace_support.sh"
file="$work/calls.state"
log="$work/calls.log"
head -c 600 /dev/urandom >"$file"

ASAN_OPTIONS="$traced_asan" strace -f -qq -y -s 0 -o "$log" "$helper" "$file"
# Every call that names the file, by its path or through a descriptor on it; not the program's start.
calls=$(grep -F -- "$file" "$log" | grep -v '^\([0-9]* \)\?execve(' | sed -E 's/^([0-9]+ +)?([a-z0-9_]+)\(.*/\2/' |
  paste -sd' ')
load="openat pread64 close"
expected="$load openat pread64 pwrite64 fdatasync close $load"
if [ "$calls" != "$expected" ]; then
  echo "FAIL: the load, the save and its reload made these calls on the state file:" >&2
  echo "  $calls" >&2
  echo "instead of:" >&2
  echo "  $expected" >&2
  exit 1
fi
# Each read and the write move the whole head of the file at once.
if [ "$(grep -F -- "$file" "$log" | grep -cE '^([0-9]+ +)?p(read|write)64\(.*, 512, 0\) += 512$')" -ne 4 ]; then
  echo "FAIL: not every read and write moved the file's first 512 bytes in one call:" >&2
  grep -F -- "$file" "$log" >&2
  exit 1
fi
echo "a load made: $load; a save and its reload: ${expected#"$load "}"
