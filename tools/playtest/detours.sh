#!/usr/bin/env bash
# Strays from the journeys, as README.md beside this file tells. Usage: detours.sh FIRST LAST [JOURNEY...]
set -uo pipefail
cd "$(dirname "$0")/../.."
first=$1 last=$2
shift 2
journeys=("$@")
[ $# -gt 0 ] || journeys=(tests/journeys/*.play)
playtest=${PLAYTEST:-build/playtest}
mkdir -p build/detours

anywhere=('' 'key P press; wait 7' 'background; wait 7; foreground' 'key P press; background; wait 1; foreground'
    'fps 8' 'fps 20; offline')
inTheCity=('kill Player' 'wreck Player' 'key F press; wait 0.5; kill Player' 'key F press; wait 0.5; wreck Player'
    'kill Player; wait 1; key P press; wait 7' 'wreck Player; wait 1; kill Player')

failures=0
for number in $(seq "$first" "$last"); do
    RANDOM=$number
    journey=${journeys[number % ${#journeys[@]}]}
    script=build/detours/$number.play
    lines=$((RANDOM % $(wc -l <"$journey") + 1))
    head -n $lines "$journey" | grep -v '^shot' >"$script"
    mishaps=("${anywhere[@]}")
    grep -q 'scene OpenWorld_Scene' "$script" && mishaps+=("${inTheCity[@]}")
    echo "seed $number; ${mishaps[RANDOM % ${#mishaps[@]}]}; monkey 60" | sed 's/; /\n/g' >>"$script"

    # A journey that has left the city has no player to hurt.
    if said=$(timeout 300 "$playtest" "$script" 2>&1) || grep -qE '(kill|wreck) Player: there is no' <<<"$said"; then
        rm "$script"
    else
        echo "$script ($(basename "$journey"):$lines): $(grep -E '^error: (fault|line)' <<<"$said" | uniq | head -n 2)"
        failures=$((failures + 1))
    fi
done
echo "$failures of $((last - first + 1)) detours went wrong"
[ $failures = 0 ]
