#!/usr/bin/env bash
# Launches the game COUNT times against one display while another client keeps polling it, as the window scripts do,
# and says how many launches failed. Usage: own_display.sh launches.sh GAME COUNT
set -euo pipefail
game=$1
count=$2
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

while true; do xdotool search --name Kerbside >/dev/null 2>&1 || true; sleep 0.05; done &

failed=0
for launch in $(seq "$count"); do
    rm -f "$data/log"  # or the last launch's first frame could be taken for this one's
    "$game" --data "$data" --size 640x360 2>"$data/log" &
    running=$!
    for _ in $(seq 300); do
        grep -qs "first frame" "$data/log" && break
        kill -0 $running 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -qs "first frame" "$data/log"; then
        failed=$((failed + 1))
        echo "launch $launch: $(grep -m 1 '^error: ' "$data/log" || echo 'no first frame')"
    fi
    kill -TERM $running 2>/dev/null || true
    wait $running 2>/dev/null || true
done
echo "$failed of $count launches failed"
[ "$failed" = 0 ]
