#!/usr/bin/env bash
# A scripted run that SIGTERM interrupts quits with the save and status 0.   usage: drive-signal.sh PROGRAM SCRATCH
set -euo pipefail
program=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
printf 'start\n# longer than any test may take\nwait 100000000\n' >"$scratch/long.play"

"$program" --verbose --data-dir "$scratch/data" "$scratch/long.play" >"$scratch/run.log" 2>&1 &
run=$!
for _ in $(seq 100); do
    grep -q '^info: Marrowick ' "$scratch/run.log" && break
    sleep 0.1
done
kill -TERM "$run"
status=0
wait "$run" || status=$?
if [ "$status" -ne 0 ] || ! grep -q '^info: Frames played: [0-9]' "$scratch/run.log"; then
    echo "drive signal: SIGTERM ended the run with status $status" >&2
    cat "$scratch/run.log" >&2
    exit 1
fi
echo "drive signal: $(grep '^info: Frames played' "$scratch/run.log")"
