#!/bin/sh
# Installs the build into a temporary prefix and plays a whole headless match with the
# installed program from an unrelated folder, without GLOWCOIL_ASSETS, so it can only find
# its assets beside itself; then checks the desktop files, the icons and the Debian package.
#   check.sh CMAKE CPACK BUILD_DIR
set -eu
cmake=$1 cpack=$2 build=$(cd "$3" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$tmp/prefix" >/dev/null
prefix=$tmp/prefix
for f in bin/glowcoil share/glowcoil/lang/en.json share/applications/org.glowcoil.Glowcoil.desktop \
         share/metainfo/org.glowcoil.Glowcoil.metainfo.xml share/man/man6/glowcoil.6.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
# Each icon is a PNG of its folder's size (width and height are bytes 16-23 of the header).
for size in 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/glowcoil.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}px icon is $dims"
done
desktop-file-validate "$prefix/share/applications/org.glowcoil.Glowcoil.desktop"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/org.glowcoil.Glowcoil.metainfo.xml" >/dev/null ||
  fail "the metainfo file does not validate"

# A whole match, from a folder that has nothing of the checkout.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
stats=$(env -u GLOWCOIL_ASSETS "$prefix/bin/glowcoil" --headless --mode timing --autopilot --stats \
  --data-dir "$tmp/data" 2>"$tmp/err") || { cat "$tmp/err" >&2; fail "the installed program failed"; }
echo "$stats" | grep -q '"status":"GameOver"' || fail "the match did not end: $stats"

# Without its assets it says where it looked and stops.
mv "$prefix/share/glowcoil" "$tmp/assets-away"
if env -u GLOWCOIL_ASSETS "$prefix/bin/glowcoil" --headless --mode endless 2>"$tmp/err"; then
  fail "the program ran without its assets"
fi
grep -q "no asset folder at $prefix/share/glowcoil" "$tmp/err" || fail "unclear error: $(cat "$tmp/err")"

# The Debian package: the runtime libraries and fonts as dependencies, no lintian errors.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$tmp"/pkg/glowcoil_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libfreetype6 fonts-dejavu-core \
         fonts-noto-color-emoji; do
  echo "$depends" | grep -q "$p" || fail "the package does not depend on $p: $depends"
done
dpkg-deb -c "$deb" | grep ' ./usr/bin/glowcoil$' >/dev/null || fail "the package has no /usr/bin/glowcoil"
lintian --fail-on error "$deb" >&2 || fail "lintian found errors"
echo "install check: passed"
