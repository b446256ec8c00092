#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checked-in PNG icons are the drawing ui/icons/vexlorn.svg as scripts/make_icons.sh renders it now:
# a changed drawing whose PNGs were not made again fails here. Usage: icons_from_drawing.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$source_dir/scripts/make_icons.sh" "$fresh"

checked_in=$(cd "$source_dir/ui/icons" && echo vexlorn_*.png)
rendered=$(cd "$fresh" && echo vexlorn_*.png)
if [ "$checked_in" != "$rendered" ]; then
  echo "FAIL: the checked-in sizes ($checked_in) are not those the script makes ($rendered)" >&2
  exit 1
fi
read -ra pngs <<<"$rendered"
for png in "${pngs[@]}"; do
  # A point of fuzz: another librsvg may round an edge pixel differently.
  if ! differing=$(/usr/bin/compare -metric AE -fuzz 1% "$source_dir/ui/icons/$png" "$fresh/$png" null: 2>&1); then
    echo "FAIL: ui/icons/$png differs from the drawing in $differing pixels: run scripts/make_icons.sh" >&2
    exit 1
  fi
done
# The Windows icon is packed from the checked-in PNGs without loss, so it is compared byte for byte.
icons="$source_dir/ui/icons"
icotool --create --output="$fresh/packed.ico" "$icons"/vexlorn_{16,24,32,48,64}.png --raw="$icons/vexlorn_256.png"
if ! cmp -s "$icons/vexlorn.ico" "$fresh/packed.ico"; then
  echo "FAIL: ui/icons/vexlorn.ico is not the one packed from the drawing: run scripts/make_icons.sh" >&2
  exit 1
fi
echo "icons: ${#pngs[@]} PNG sizes and the Windows icon match the drawing"
