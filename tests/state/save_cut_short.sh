#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the guide and the manual page say of a write that the system itself cuts short: under a file size limit
# below 512 bytes (prlimit --fsize), the save's one write of the file's first 512 bytes stops at the limit and the
# system ends the program (SIGXFSZ); the bytes before the limit are the save's, those from it on are the file's
# old ones. A copy saved without the limit gives the save's bytes to compare with.
#   save_cut_short.sh path/to/vexlorn_save_once
set -euo pipefail
helper=${1:?usage: save_cut_short.sh path/to/vexlorn_save_once}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
command -v prlimit >/dev/null || { echo "SKIP: no prlimit"; exit 77; }
limit=200 # before the first character's record, where the save changes a level

head -c 600 /dev/urandom >"$work/old"
cp "$work/old" "$work/cut"
cp "$work/old" "$work/whole"
"$helper" "$work/whole" || fail "the save without a limit failed (status $?)"
cmp -s "$work/old" "$work/whole" && fail "the save changed nothing, so nothing could show a mix"

status=0
prlimit --fsize="$limit" "$helper" "$work/cut" 2>/dev/null || status=$?
# 128 + SIGXFSZ
[ "$status" = $((128 + $(kill -l XFSZ))) ] || fail "under the limit the save ended with status $status, not by SIGXFSZ"
cmp -s <(head -c "$limit" "$work/cut") <(head -c "$limit" "$work/whole") ||
  fail "the first $limit bytes are not the save's"
cmp -s <(tail -c +$((limit + 1)) "$work/cut") <(tail -c +$((limit + 1)) "$work/old") ||
  fail "the bytes from $limit on are not the file's old ones"
cmp -s "$work/cut" "$work/whole" && fail "the cut save holds the whole save: the limit cut nothing"
echo "a write cut short at $limit bytes leaves the save's bytes before it and the old ones after it"
