#!/usr/bin/env bash
# Opens the game's window on a virtual X server, lets it run for a second, checks that a second start on the same
# data folder is refused, and that SIGTERM quits with status 0.   usage: desktop-smoke.sh PROGRAM SCRATCH_FOLDER
set -euo pipefail
program=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
    echo "desktop smoke: $*" >&2
    echo "--- the window's log:" >&2
    cat "$scratch/window.log" >&2 || true
    exit 1
}

# Waits up to ten seconds for `file` to hold a line matching `pattern`.
await() {
    local file=$1 pattern=$2
    for _ in $(seq 100); do
        grep -q "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# The X server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
await "$scratch/display" '[0-9]' || fail "the X server did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -n1 "$scratch/display")"

"$program" --verbose --data-dir "$scratch/data" >"$scratch/window.log" 2>&1 &
game=$!
await "$scratch/window.log" '^info: Window ' || fail "the window did not open"
sleep 1  # a second of real frames

if "$program" --data-dir "$scratch/data" 2>"$scratch/second.log"; then fail "a second start on the same data ran"; fi
grep -q "already running on the data folder" "$scratch/second.log" ||
    fail "the second start said: $(cat "$scratch/second.log")"

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "SIGTERM ended the game with status $status"
grep -q '^info: Quitting' "$scratch/window.log" || fail "the game did not quit on SIGTERM"
echo "desktop smoke: the window opened, refused a second start and quit on SIGTERM"
