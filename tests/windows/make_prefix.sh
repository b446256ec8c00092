#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix that WINEPREFIX names, as a Windows machine that the editor's windows expect: Wine
# has no Arial or Courier New, which every Windows has, so it draws them with their metric-compatible
# Liberation faces (fonts-liberation), as the Linux program does.
#   make_prefix.sh WINE
set -euo pipefail
wine=$1
"$wine" wineboot --init
for face in "Arial=Liberation Sans" "Courier New=Liberation Mono"; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /t REG_SZ /d "${face#*=}" /f >/dev/null
done
