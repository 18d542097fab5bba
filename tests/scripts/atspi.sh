#!/usr/bin/env bash
# What a screen reader gets, over AT-SPI on a session bus and an X display of
# the test's own: the board's events as Qt tells them to its bridge
# (test_accessibility, whose events it hears only there), and the real program
# read and driven as a reader drives it (atspi_board.py). Exits 77, skipped,
# where Xvfb, a session bus, AT-SPI, xdotool or pyatspi is missing.
# Usage: atspi.sh PROGRAM TEST_ACCESSIBILITY
set -euo pipefail
program=$1
accessibility=$2
here=$(cd "${0%/*}" && pwd)

skip() {
  echo "skipped: $1"
  exit 77
}
command -v Xvfb >/dev/null || skip "no Xvfb (xvfb)"
command -v dbus-run-session >/dev/null || skip "no session bus (dbus-daemon)"
command -v dbus-send >/dev/null || skip "no dbus-send (dbus-bin)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no AT-SPI (at-spi2-core)"
command -v xdotool >/dev/null || skip "no xdotool"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (python3-pyatspi)"

work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
. "${0%/*}/xvfb.sh"
start_xvfb
mkdir -m 700 "$work/runtime"
# Russian, as the tests' texts are; Qt's bridge on whether or not a reader listens.
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=
# The accessibility bus is started first: Qt's bridge waits for it to appear, it does not start it.
dbus-run-session -- bash -c '
  set -euo pipefail
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  "$1" eventsAnnounceTheCursorTheTurnBoxesAndTheEnd >"$4/events.log" 2>&1 || { cat "$4/events.log"; exit 1; }
  grep -q "^PASS   : TestAccessibility::eventsAnnounceTheCursorTheTurnBoxesAndTheEnd" "$4/events.log" ||
    { cat "$4/events.log"; echo "the events were not heard on the bridge"; exit 1; }
  echo "events heard on the bridge"
  timeout 120 /usr/bin/python3 "$3/atspi_board.py" "$2"
' atspi "$accessibility" "$program" "$here" "$work" 2> >(grep -v "Failed to set fd limit" >&2)
