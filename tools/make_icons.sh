#!/usr/bin/env bash
# Makes the web version's icons (assets/web/icon-192.png, icon-512.png) from the game's own
# atlas: the title's ship over a square of the star field. Needs ImageMagick (installed by
# tools/setup.sh); the PNGs carry no timestamps, so an unchanged icon stays the same file.
set -euo pipefail
cd "$(dirname "$0")/.."
magick=/usr/bin/convert  # a stand-in named convert may come first on PATH
out=assets/web
mkdir -p "$out"

# x, y, w, h of an atlas region, as ImageMagick's crop geometry.
region() {
    python3 -c 'import json, sys
r = json.load(open("assets/atlas.json"))["regions"][sys.argv[1]]
print("%dx%d+%d+%d" % (r["w"], r["h"], r["x"], r["y"]))' "$1"
}
stars=$(region game/starfield)
ship=$(region game/title_ship)

for size in 192 512; do
    "$magick" \( assets/atlas.png -crop "$stars" +repage -crop 288x288+0+112 +repage \
                 -filter point -resize "${size}x${size}" \) \
              \( assets/atlas.png -crop "$ship" +repage -filter point \
                 -resize "$((size * 7 / 10))x$((size * 7 / 10))" \) \
              -gravity center -composite -background '#060b1e' -alpha remove -alpha off -define png:exclude-chunks=date,time -strip \
              "$out/icon-$size.png"
done
