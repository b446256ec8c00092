#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexlorn_desktop_replay replays a key session on the real window and the session's Ctrl+S saves the file in
# place: on the keyboard session's state file, made from the tests' layout table (the build writes it as shell
# assignments: file_layout.sh), Tab to Job and type 42, Tab to Level and type 300, Ctrl+S. The file must then hold
# Job 42 and Level 255 (the editor's limit) and every other byte as it was, and nothing else may be written beside it.
#   desktop_replay.sh path/to/vexlorn_desktop_replay path/to/file_layout.sh
# shellcheck disable=SC2154 # kCharacters and the layout's other names come from file_layout.sh
set -euo pipefail
replay=${1:?usage: desktop_replay.sh path/to/vexlorn_desktop_replay path/to/file_layout.sh}
# shellcheck source=/dev/null # written by the build
source "${2:?usage: desktop_replay.sh path/to/vexlorn_desktop_replay path/to/file_layout.sh}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
# shellcheck source=SCRIPTDIR/../e2e/sample_party.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/sample_party.sh"
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# The keyboard session's file (tests/e2e/sample_party.sh): 600 bytes, character 1 with Job 3 and Level 7.
state="$work/party.st0"
job=$((kCharacters + kFieldJob)) level=$((kCharacters + kFieldLevel))
make_keyboard_state_file "$state"
expected="$work/expected"
cp "$state" "$expected"
put_byte "$expected" "$job" 42
put_byte "$expected" "$level" 255

# After the load the keyboard is on the character tabs; Tab goes to Job, then to Level.
cat >"$work/session.json" <<'JSON'
[
  {"key": "Tab"}, {"key": "ctrl+a"}, {"type": "42"},
  {"key": "Tab"}, {"key": "ctrl+a"}, {"type": "300"},
  {"key": "ctrl+s"}
]
JSON

status=0
"$replay" "$state" "$work/session.json" || status=$?
[ "$status" = 0 ] || fail "the replay ended with status $status"
[ "$(byte_at "$state" "$job")" = 42 ] || fail "Job is $(byte_at "$state" "$job"), not 42"
[ "$(byte_at "$state" "$level")" = 255 ] || fail "Level is $(byte_at "$state" "$level"), not 300 kept to 255"
size=$(stat -c %s "$state")
[ "$size" = 600 ] || fail "the file holds $size bytes, not 600"
if ! cmp -s "$state" "$expected"; then
    # cmp -l: each differing byte's position from 1 and its two values in octal; it ends with status 1.
    differences=$(cmp -l "$state" "$expected" | head -20 |
        while read -r position saved wanted; do echo "byte $((position - 1)) is $((8#$saved)), not $((8#$wanted));"; done) || true
    fail "the save changed other bytes: $differences"
fi
left=$(cd "$work" && find . -type f | sort | tr '\n' ' ')
[ "$left" = './expected ./party.st0 ./session.json ' ] || fail "the replay left beside the file: $left"
echo "the replayed session saved Job 42 and Level 255, and every other byte as it was"
