#!/usr/bin/env bash
# Installs the build into a temporary root with prefix /usr, finds every file a
# desktop system looks for in its standard place and the link windows' module
# in the program's own, and validates the desktop entry and the AppStream data
# as installed.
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
expect bin/tromel
[ -x "$usr/bin/tromel" ] || { echo "/usr/bin/tromel is not executable"; missing=1; }
[ -z "$module" ] || expect "$module"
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
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
# The tree as a whole: the metainfo's launchable names the installed desktop
# entry, whose icon is in the theme.
appstreamcli validate-tree --no-net "$root"
