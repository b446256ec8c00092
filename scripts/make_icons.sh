#!/usr/bin/env bash
# Renders the program's icon, ui/icons/vexlorn.svg, into the PNG sizes that the program compiles in and
# the package installs. Run it after changing the drawing and commit the PNGs with it; the program itself
# never reads the SVG. Usage: scripts/make_icons.sh [output folder, default ui/icons]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out=${1:-$root/ui/icons}
mkdir -p "$out"
read -ra window_sizes <"$root/ui/icons/window_sizes"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$root/ui/icons/vexlorn.svg" --output "$out/vexlorn_$size.png"
done
# The sizes that the windows carry are decoded at every start: stored without compression and without
# row filters, they are read with a copy instead of inflating (about 1 M instructions of a start-up).
# The package's own compression makes up for their size.
for size in "${window_sizes[@]}"; do
  png="$out/vexlorn_$size.png"
  /usr/bin/convert "$png" -depth 8 RGBA:- | python3 -c '
import struct, sys, zlib
side, png = int(sys.argv[1]), sys.argv[2]
pixels = sys.stdin.buffer.read()
rows = b"".join(b"\0" + pixels[y * side * 4:(y + 1) * side * 4] for y in range(side))  # filter 0: none
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
with open(png, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 0)) + chunk(b"IEND", b""))
' "$size" "$png"
done
