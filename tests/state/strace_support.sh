# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run vexlorn_save_once under strace: skips (exit 77) where strace is
# missing or may not trace, and gives them `traced_asan` and a temporary folder `work`, removed at
# the end.

if ! command -v strace >/dev/null; then
  echo "SKIP: strace is not installed"
  exit 77
fi
if ! strace -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace may not trace here (ptrace is not permitted)"
  exit 77
fi

# LeakSanitizer traces the process at its exit, which a process that strace traces refuses.
# shellcheck disable=SC2034 # used by the scripts that source this one
traced_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
