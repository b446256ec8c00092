#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Waits until Wine's server for $WINEPREFIX has ended, so that the build folder can be removed,
# then removes the folder that Wine made for the server's socket in the temporary folder (Wine
# makes it again when the prefix is used next).
#   stop_wine.sh WINESERVER
set -euo pipefail
"$1" -w
if [ -f "$WINEPREFIX/wineserver" ]; then
  name="$(cat "$WINEPREFIX/wineserver")"
  if [[ "$name" =~ ^wine-[A-Za-z0-9]+$ ]]; then
    rm -rf "${TMPDIR:-/tmp}/$name"
  fi
fi
