#!/usr/bin/env bash
# Once installed, the desktop opens tromel:// links with the game: the
# installed entry handles the scheme, as xdg-mime reads the desktop's
# database of handlers, made here over the temporary root alone.
# Usage: scheme_handler.sh BUILD_DIR
set -euo pipefail
build_dir=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build_dir" --prefix /usr >/dev/null

id=org.example.tromel
export XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$root/home/share XDG_CONFIG_HOME=$root/home/config
export XDG_CONFIG_DIRS=$root/etc/xdg XDG_CURRENT_DESKTOP= DESKTOP_SESSION=
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
update-desktop-database "$root/usr/share/applications"
handler=$(xdg-mime query default x-scheme-handler/tromel)
[ "$handler" = "$id.desktop" ] || { echo "x-scheme-handler/tromel: \"$handler\", not $id.desktop"; exit 1; }
# The link reaches the program whole, as its one argument.
grep -qx 'Exec=tromel %u' "$root/usr/share/applications/$id.desktop"
