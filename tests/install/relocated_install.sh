#!/usr/bin/env bash
# Installs the build into a temporary prefix with DESTDIR, moves the installed tree elsewhere and
# checks it as a user and a packager would: the moved game runs a driver script with the assets
# beside it, the desktop entry and the metainfo validate, every icon size is there, and no
# installed file names the source tree.
# Usage: relocated_install.sh BUILD_DIR SOURCE_DIR APP_ID WORK_DIR [sanitized]
set -euo pipefail
build=$1 source=$2 app_id=$3 work=$4 sanitized=${5:-}
rm -rf "$work"
mkdir -p "$work"

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/tavik --component game >/dev/null
mv "$work/stage/opt/tavik" "$work/moved"
rm -rf "$work/stage"
tree="$work/moved"

fail() { echo "FAILED: $*" >&2; exit 1; }

# The moved game, with no hint of where its assets are.
mkdir -p "$work/data" "$work/run"
(cd "$work/run" && env -u TAVIK_ASSETS_DIR XDG_STATE_HOME="$work/state" \
    "$tree/bin/tavik" --headless --verbose --data-dir "$work/data" \
    --script "$source/tests/install/relocated.tvk") || fail "the moved game's script"
[ -s "$work/run/map.png" ] || fail "no screenshot from the moved game"
grep -q "Assets: $tree/share/tavik" "$work/state/tavik/tavik.log" ||
  fail "the moved game did not take the assets beside it (see $work/state/tavik/tavik.log)"

"$tree/bin/tavik" --version | head -1 | grep -Eq '^tavik \(Tavik\) [0-9]+\.[0-9]+\.[0-9]+$' ||
  fail "--version is not 'tavik (Tavik) VERSION'"

desktop-file-validate "$tree/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$tree/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"

[ -s "$tree/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256 512; do
  png="$tree/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -s "$png" ] || fail "no ${size}x${size} icon"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size × $size PNG"
done

# The source tree's path in a shipped file would tie the install to this machine. GCC's
# sanitizers write the compiler's input paths into their metadata whatever the prefix maps say,
# so a sanitizer build (never shipped) has its program left out of this one check.
skip=()
if [ "$sanitized" = sanitized ]; then
  skip=(--exclude=tavik)
  echo "sanitizer build: bin/tavik is not searched for the source path"
fi
if grep -rlF "${skip[@]}" "$source" "$tree"; then
  fail "installed files above name the source tree $source"
fi
echo "installed tree in $tree: runs moved, validates, no source path"
