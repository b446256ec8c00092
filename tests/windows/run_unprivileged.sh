#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test program under Wine as the user nobody, with a Wine prefix of that user's
# own: Wine run as root writes read-only files, so the cases about them need a user without
# privileges. Exits 77 (skipped) when not run as root: that run is unprivileged already.
# WINEDEBUG and WINEDLLOVERRIDES come from the test (tests/windows/wine.cmake).
#   run_unprivileged.sh WINE PROGRAM.exe [ARGUMENT...]
set -euo pipefail
wine="$1"
program="$2"
shift 2

if [ "$(id -u)" -ne 0 ]; then
  echo "not run as root: the main run is unprivileged already and covers these cases"
  exit 77
fi

: "${WINEDEBUG:?set by the test}" "${WINEDLLOVERRIDES:?set by the test}"
# nobody may not reach the build folder: the program, the prefix and Wine's server socket go into
# a folder of that user's own.
folder="$(mktemp -d)"
chown nobody "$folder"
as_nobody() {
  runuser -u nobody -- env HOME="$folder" TMPDIR="$folder" WINEPREFIX="$folder/prefix" WINEDEBUG="$WINEDEBUG" \
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES" "$@"
}
finish() {
  as_nobody "$(dirname "$wine")/wineserver" -w || true
  rm -rf "$folder"
}
trap finish EXIT

cp "$program" "$folder/"
as_nobody "$wine" "$folder/$(basename "$program")" "$@"
