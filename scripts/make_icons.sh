#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon, ui/icons/vexlorn.svg, into the PNG sizes that the program compiles in and
# the package installs, and packs the sizes that Windows shows into vexlorn.ico for the Windows program. Run it after changing the drawing and commit the PNGs with it; the program itself
# never reads the SVG. Usage: scripts/make_icons.sh [output folder, default ui/icons]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out=${1:-$root/ui/icons}
mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$root/ui/icons/vexlorn.svg" --output "$out/vexlorn_$size.png"
done
# Explorer, the task bar and the title bar ask for 16 to 64; large icon views for 256, kept as PNG.
icotool --create --output="$out/vexlorn.ico" "$out"/vexlorn_{16,24,32,48,64}.png --raw="$out/vexlorn_256.png"
