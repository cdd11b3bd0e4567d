#!/usr/bin/env bash
# Kills the game at random moments while it saves, and checks that the next launch finds the old values or the new.
# Usage: tools/kill_during_saves.sh build/playtest [ROUNDS]
set -euo pipefail
playtest=$1 rounds=${2:-100}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Every trip to the background saves, and the padding makes each step of a save long enough to be caught in.
{
    echo "pref padding string $(head -c 3000000 /dev/zero | tr '\0' x)"
    for n in $(seq 100000); do printf 'pref first int %d\npref last int %d\nbackground\nforeground\n' "$n" "$n"; done
} >"$data/saves.play"

for round in $(seq "$rounds"); do
    "$playtest" --data "$data" "$data/saves.play" >/dev/null 2>&1 &
    saver=$!
    sleep "$(awk -v r=$RANDOM 'BEGIN { print 0.4 + r % 1500 / 1000 }')"
    kill -KILL $saver
    wait $saver 2>/dev/null || true

    read -r first last < <(printf 'print pref first\nprint pref last\n' | "$playtest" --data "$data" - 2>"$data/log" | xargs)
    if [ "${first:-0}" = 0 ] || [ "$first" != "$last" ] || grep -q damaged "$data/log"; then
        echo "round $round found first ${first:-none}, last ${last:-none}" && cat "$data/log" && exit 1
    fi
    echo "round $round: killed after $first saves"
done
