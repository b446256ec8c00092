#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon, ui/icons/vexlorn.svg, into the PNG sizes that the program compiles in and
# the package installs. Run it after changing the drawing and commit the PNGs with it; the program itself
# never reads the SVG. Usage: scripts/make_icons.sh [output folder, default ui/icons]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out=${1:-$root/ui/icons}
mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$root/ui/icons/vexlorn.svg" --output "$out/vexlorn_$size.png"
done
