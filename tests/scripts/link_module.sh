#!/usr/bin/env bash
# The program loads its link windows' module as a player meets it: on a
# virtual X display of its own, a click on "TCP/IP" in the game menu shows the
# window "Сетевые установки", for the program where the build left it and for
# the program installed into a temporary root (prefix /usr). Without its
# module, the same click shows an "Error" box and the program goes on.
# Usage: link_module.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
xvfb=
program=
trap '[ -z "$program" ] || kill "$program" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

. "${0%/*}/xvfb.sh"
start_xvfb
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >/dev/null
installed=$work/root/usr/games/tromel
mkdir "$work/alone"
cp "$build_dir/tromel" "$work/alone/"

# Starts the program, clicks "TCP/IP" and waits for a window of the title
# given; the program must still be running then.
click_tcp_ip() {
  local title=$1
  shift
  "$@" >"$work/log" 2>&1 &
  program=$!
  local menu
  menu=$(timeout 20 xdotool search --sync --onlyvisible --name '^Игровое меню$' | head -n 1) ||
    { echo "$1: no game menu"; cat "$work/log"; return 1; }
  # "TCP/IP" is the menu's fourth button: 2775 × 375 twips at (360, 2160), 15 twips a pixel.
  xdotool mousemove --window "$menu" 116 156 click 1
  timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null ||
    { echo "$1: no window \"$title\" after the click"; cat "$work/log"; return 1; }
  kill -0 "$program" 2>/dev/null || { echo "$1 ended"; cat "$work/log"; return 1; }
  kill "$program"
  wait "$program" || true
  program=
}

click_tcp_ip "Сетевые установки" "$build_dir/tromel"
click_tcp_ip "Сетевые установки" "$installed"
click_tcp_ip "Error" "$work/alone/tromel"
find "$work/root" -name 'tromel-links*' -delete
click_tcp_ip "Error" "$installed"
