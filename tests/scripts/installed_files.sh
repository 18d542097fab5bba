#!/usr/bin/env bash
# Installs the build into a temporary root with prefix /usr, finds every file a
# desktop system looks for in its standard place and the link windows' module
# in the program's own, and validates the desktop entry and the AppStream data
# as installed. Then makes the Debian package with CPack and has lintian
# (where it is installed) find no error and no warning in it.
# Usage: installed_files.sh BUILD_DIR [MODULE]   MODULE: the module's path under the prefix
set -euo pipefail
build_dir=$1
module=${2:-}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build_dir" --prefix /usr >/dev/null

id=org.example.tromel
usr=$root/usr
missing=0
expect() {
  if [ -e "$usr/$1" ]; then return 0; fi
  echo "missing: /usr/$1"
  missing=1
}
expect games/tromel
[ -x "$usr/games/tromel" ] || { echo "/usr/games/tromel is not executable"; missing=1; }
[ -z "$module" ] || expect "$module"
expect share/man/man6/tromel.6.gz
expect share/doc/tromel/copyright
expect share/doc/tromel/changelog.gz
expect share/applications/$id.desktop
expect share/metainfo/$id.metainfo.xml
expect share/mime/packages/$id.xml
expect share/icons/hicolor/scalable/apps/$id.svg
for size in 16 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  expect "$png" || continue
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  read -r width height < <(od -An -tu1 -j16 -N8 "$usr/$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width x $height" = "$size x $size" ] || { echo "/usr/$png is $width x $height"; missing=1; }
done
[ "$missing" -eq 0 ]

desktop-file-validate "$usr/share/applications/$id.desktop"
# Saved games: the entry opens their type, which the desktop's MIME database
# finds by the extension and by the first line; and invitations' links.
grep -qx 'MimeType=application/x-tromel-game;x-scheme-handler/tromel;' "$usr/share/applications/$id.desktop"
update-mime-database "$usr/share/mime" >/dev/null
grep -qx 'application/x-tromel-game:\*\.tromel' <(cut -d: -f2- "$usr/share/mime/globs2")
grep -qa "tromel-game " "$usr/share/mime/magic"
appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$id.metainfo.xml"
# The tree as a whole: the metainfo's launchable names the installed desktop
# entry, whose icon is in the theme.
appstreamcli validate-tree --pedantic --no-net "$root"

# The newest release is the changelog's, on the same day.
changelog=$root/changelog
gzip -dc "$usr/share/doc/tromel/changelog.gz" >"$changelog"
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
day=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
release=$(grep -o -m 1 '<release version="[^"]*" date="[^"]*"' "$usr/share/metainfo/$id.metainfo.xml")
[ "$release" = "<release version=\"$version\" date=\"$day\"" ] ||
  { echo "the metainfo's newest release, $release, is not the changelog's $version of $day"; exit 1; }

# The manual page names the same version.
gzip -dc "$usr/share/man/man6/tromel.6.gz" | head -n 1 | grep -qF "\"tromel $version\"" ||
  { echo "the manual page is not of version $version: $(gzip -dc "$usr/share/man/man6/tromel.6.gz" | head -n 1)"; exit 1; }

# The package, of the changelog's version.
cpack -B "$root/package" --config "$(realpath "$build_dir")/CPackConfig.cmake" >"$root/cpack.log" 2>&1 ||
  { cat "$root/cpack.log"; exit 1; }
deb=$(echo "$root"/package/tromel_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  { echo "the package is version $(dpkg-deb -f "$deb" Version), the changelog's newest $version"; exit 1; }
if command -v lintian >/dev/null; then
  status=0
  lintian --fail-on error,warning --display-info "$deb" >"$root/lintian" 2>&1 || status=$?
  grep -v '^running with root privileges' "$root/lintian" || true
  [ "$status" -eq 0 ] || { echo "lintian finds errors or warnings in the package"; exit 1; }
else
  echo "lintian is not installed: the package is not checked"
fi
