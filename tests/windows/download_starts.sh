#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows download as a player gets it: unpacked into an empty folder, started in a Wine prefix that
# has never seen Vexlorn (so no DLL comes from anywhere but the folder), on an X server with a window
# manager. It must show the editor's window with the program's icon, write no file into its folder, and end
# when the window is closed. Leaves a screenshot of the window in VEXLORN_SHOT_DIR when that is set.
# WINEDEBUG and WINEDLLOVERRIDES come from the test (tests/windows/wine.cmake).
#   download_starts.sh WINE vexlorn-<version>-win64.zip   (on the X server that its test starts)
set -euo pipefail
wine=$1 zip=$2
work=$(mktemp -d)
export WINEPREFIX="$work/prefix"
: "${WINEDEBUG:?set by the test}" "${WINEDLLOVERRIDES:?set by the test}"
wineserver="$(dirname "$wine")/wineserver"
trap 'kill "${wm_pid:-}" 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true; "$wineserver" -w || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/../e2e/x_session.sh"

unzip -q "$zip" -d "$work/unpacked"
folder=$(echo "$work"/unpacked/*/)
# Qt's translations of its dialogs lie beside the program, where it looks for them.
ls "$folder"/translations/qtbase_*.qm >/dev/null 2>&1 || fail "the download carries no translation of Qt's dialogs"
before=$(cd "$folder" && find . | sort)
# About sends the player to the guide beside the program.
[ -f "$folder/guide.md" ] || fail "no guide.md beside vexlorn.exe, which About names"

"$wine" wineboot --init
start_window_manager
"$wine" "$folder/vexlorn.exe" &
editor_pid=$!
wait_until "$start_limit" "the editor window \"$editor_title\"" found editor NORMAL none "$editor_title"
# The window manager takes the icon that the window hands the X server, the sizes of the program's own.
icon_sizes=$(xprop -id "$editor" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[ -n "$icon_sizes" ] || fail "the editor window has no icon"
echo "window icon: $icon_sizes"
if [ -n "${VEXLORN_SHOT_DIR:-}" ]; then
  # The window with the frame that the window manager draws around it, alone on the black screen: cut out.
  import -window root "$work/screen.png"
  convert "$work/screen.png" -trim +repage "$VEXLORN_SHOT_DIR/windows_window.png"
fi

xdotool key --clearmodifiers alt+F4
wait_until "$step_limit" "Alt+F4 to end the program" editor_ended
after=$(cd "$folder" && find . | sort)
[ "$before" = "$after" ] || fail "the program wrote into its folder: $(diff <(echo "$before") <(echo "$after") | grep '^>' | tr '\n' ' ')"
echo "download: starts from an empty folder in a new Wine prefix, shows its window with its icon"
