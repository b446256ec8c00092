#!/usr/bin/env bash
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
# The sizes that the windows carry are decoded at every start, and are stored so that reading them is a copy.
read -ra window_sizes <"$source_dir/ui/icons/window_sizes"
for size in "${window_sizes[@]}"; do
  if ! python3 - "$source_dir/ui/icons/vexlorn_$size.png" <<'PY'; then
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat, width = 8, b"", 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width = struct.unpack(">I", body[:4])[0]
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
stored = (idat[2] >> 1) & 3 == 0  # the first deflate block's type: 0 is stored
rows = zlib.decompress(idat)
unfiltered = all(rows[i] == 0 for i in range(0, len(rows), 1 + 4 * width))
sys.exit(0 if stored and unfiltered else 1)
PY
    echo "FAIL: ui/icons/vexlorn_$size.png is compressed or filtered, and every start would inflate it: run scripts/make_icons.sh" >&2
    exit 1
  fi
done
echo "icons: ${#pngs[@]} PNG sizes match the drawing; the ${#window_sizes[@]} that the windows carry are stored"
