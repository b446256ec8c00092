#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests' state files, written at the offsets of the layout that the build writes (file_layout.sh, which the
# caller sources first): the party that the pictures of the window show, and the keyboard session's file. Sourced.
# shellcheck disable=SC2154 # kMoney and the layout's other names come from file_layout.sh

# Writes `value` as `width` little-endian bytes at `offset` of `file`.
put() {
  local file=$1 offset=$2 width=$3 value=$4
  for ((i = 0; i < width; i++)); do
    printf '%b' "\\0$(printf '%03o' $(((value >> (8 * i)) & 255)))" |
      dd of="$file" bs=1 seek=$((offset + i)) conv=notrunc status=none
  done
}

# A party to show: the first character's values, slot 1 of the inventory, money and C points, at
# the offsets of the layout that the build writes (kMoney, kFieldLevel, ...).
make_state_file() {
  local file=$1 field value offset width
  head -c "$kHeadSize" /dev/zero >"$file"
  put "$file" "$kCPoints" "$kCPointsWidth" 12
  put "$file" "$kMoney" "$kMoneyWidth" 38500
  put "$file" "$kItemIds" 1 3     # slot 1: item 3
  put "$file" "$kItemAmounts" 1 1 # slot 1: one of it
  # The first character's fields by name; a name that the layout lacks stops the script.
  while read -r field value; do
    offset=kField$field width=kField${field}Width
    put "$file" $((kCharacters + ${!offset:?the layout has no field $field})) "${!width}" "$value"
  done <<'FIELDS'
Job 2
Level 27
ExpLow 48213
HPL 412
HPR 438
Skill 15
STRL 34
AGIL 22
VITL 28
INTL 12
SPTL 18
STRR 34
AGIR 22
VITR 28
INTR 12
SPTR 18
MagEvd 20
MagDef 14
ATKL 46
Hit 78
ATKR 46
GRDL 31
Evd 42
GRDR 31
FIELDS
}

# The keyboard session's file (tests/e2e/keyboard_session.sh; tests/web/desktop_replay.sh replays the same keys on
# it, and tests/web/page_test.py makes the same bytes for the web page): 600 bytes of 85, so a tail beyond the
# regions; character 1 with Job 3 and Level 7, money 500, and in range everything that the editor would otherwise
# correct on a save (the inventory, the characters' other bytes and the C points zero).
make_keyboard_state_file() {
  local file=$1 offset
  head -c 600 /dev/zero | tr '\0' '\125' >"$file"
  for offset in $(seq "$kItemIds" $((kHeadSize - 1))) $(seq "$kCPoints" $((kMoney + kMoneyWidth - 1))); do
    put "$file" "$offset" 1 0
  done
  put "$file" $((kCharacters + kFieldJob)) 1 3
  put "$file" $((kCharacters + kFieldLevel)) 1 7
  put "$file" "$kMoney" "$kMoneyWidth" 500
}
