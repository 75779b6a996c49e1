#!/usr/bin/env bash
# Installs the build into a fresh prefix as a desktop expects it, checks what landed there
# with the desktop's own validators, and starts the installed game from an unrelated folder:
# it must find the data installed beside it, not the source tree's.
#   install_and_start.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
app=org.stratoblast.stratoblast
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
for file in bin/stratoblast share/stratoblast/data/project.json share/stratoblast/assets/atlas.png \
    share/stratoblast/assets/sounds/game/se_shot.wav "share/applications/$app.desktop" \
    "share/metainfo/$app.metainfo.xml" share/man/man6/stratoblast.6; do
    [ -s "$prefix/$file" ] || fail "no $file"
done
for size in 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$app.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(/usr/bin/identify -format %wx%h "$icon")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon is $(/usr/bin/identify -format %wx%h "$icon")"
done

desktop-file-validate "$share/applications/$app.desktop" || fail "the menu entry is not valid"
grep -qx "Icon=$app" "$share/applications/$app.desktop" || fail "the menu entry names another icon"
appstreamcli validate --no-net --strict --pedantic "$share/metainfo/$app.metainfo.xml" >/dev/null ||
    fail "the metainfo is not valid: $(appstreamcli validate --no-net --pedantic \
        "$share/metainfo/$app.metainfo.xml")"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" \
    "$share/metainfo/$app.metainfo.xml" || fail "the metainfo launches another entry"
warnings=$(groff -man -Tutf8 -ww -z "$share/man/man6/stratoblast.6" 2>&1)
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"

# Started from elsewhere with no --data, the installed binary checks and plays its own data.
cd "$prefix"
checked=$(bin/stratoblast --check-data 2>&1) || fail "the installed data has problems: $checked"
[[ "$checked" == *"0 problems in $share/stratoblast/data"* ]] ||
    fail "the installed game read other data: $checked"
# Its title comes out as the build's own binary draws it from the source tree.
title() {  # title BINARY NAME : two seconds of the title, dumped and drawn at the end
    "$1" --headless --seed 1 --frames 120 --save-dir "$prefix/save-$2" --dump "$prefix/$2.jsonl" \
        --dump-frames 119 --screenshot "119:$prefix/$2.png" 2>/dev/null || fail "$2 did not run"
}
title bin/stratoblast installed
title "$build/src/stratoblast" built
grep -q '"scene":"TitleScene"' "$prefix/installed.jsonl" || fail "the installed game is not at its title"
cmp -s "$prefix/installed.png" "$prefix/built.png" ||
    fail "the installed game draws its title unlike the build"
echo "install: every file in place and valid; the installed game starts on its own data"
