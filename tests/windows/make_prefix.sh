#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix that WINEPREFIX names, as a Windows machine that the editor's windows expect: Wine
# has no Arial or Courier New, which every Windows has, so it draws them with their metric-compatible
# Liberation faces (fonts-liberation), as the Linux program does. DOTS_PER_INCH sets the display's scale
# (96 is 100 %). It returns once the prefix's Wine server has ended: a Windows program started on an X
# server while this display-less session still runs cannot create a window (CreateWindowEx fails).
#   make_prefix.sh WINE [DOTS_PER_INCH]
set -euo pipefail
wine=$1
dots_per_inch=${2:-}
"$wine" wineboot --init
# Whatever the first boot of a prefix left running finishes first: on a new machine's first run of Wine a
# command started at once was once refused ("ShellExecuteEx failed").
"$(dirname "$wine")/wineserver" -w
for face in "Arial=Liberation Sans" "Courier New=Liberation Mono"; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /t REG_SZ /d "${face#*=}" /f >/dev/null
done
if [ -n "$dots_per_inch" ]; then
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dots_per_inch" /f >/dev/null
fi
"$(dirname "$wine")/wineserver" -w
