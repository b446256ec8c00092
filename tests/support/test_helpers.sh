#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests' shell scripts share: the failure that ends a check, and a byte written into a state file.
# Sourced, from the script's own folder: source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh".
# The X sessions' tests/e2e/x_session.sh has a fail of its own that also says what the screen showed: a script that
# sources both sources this file first.

# fail <message...>: says FAIL and why on standard error, and ends the script with status 1.
fail() { echo "FAIL: $*" >&2; exit 1; }

# put_byte <file> <offset> <value>: writes the value (0 to 255) as the byte at the offset, the rest of the file
# left as it was.
put_byte() { printf '%b' "\\$(printf '%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
