#!/usr/bin/env bash
# A damaged invitation clicked while no program runs: the program started
# for it says why on standard error and in an "Error" box, on a virtual X
# display of its own as a desktop user sees it, opens nothing else, and ends
# with status 2 once the box is answered.
# Usage: invitation_refused.sh BUILD_DIR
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

"$build_dir/tromel" 'tromel://meet/4829-1533' 2>"$work/err" &
program=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1) ||
  { echo "no \"Error\" box"; cat "$work/err"; exit 1; }
if xdotool search --onlyvisible --name '^(Игровое меню|Сетевые установки)$' >/dev/null; then
  echo "a window beside the box"
  exit 1
fi
grep -q '^tromel: В приглашении tromel://meet/4829-1533 нет кода встречи из двенадцати цифр.$' "$work/err" ||
  { echo "standard error:"; cat "$work/err"; exit 1; }
xdotool windowfocus --sync "$box" key Return
status=0
timeout 20 tail --pid="$program" -f /dev/null || { echo "still running after the box"; exit 1; }
wait "$program" || status=$?
program=
[ "$status" -eq 2 ] || { echo "exit status $status"; exit 1; }
