#!/usr/bin/env bash
# A new player's first wins in the real window, with real keys and clicks, aimed and steered by what is on screen:
# the helicopter hunt from the phone's missions and the drag race from its events, each to its verdict and back to the
# city. Usage: first_wins.sh GAME [SHOTS], under a display of its own; with SHOTS, a screenshot of each verdict lands
# in that folder.
set -euo pipefail
game=$1
shots=${2:-}
[ -z "$shots" ] || mkdir -p "$shots"
source "$(dirname "$0")/real_player.sh"

# The gunner's sights sit in the middle of the screen; the Violets drive purple cars. Fires at them until the hunt ends.
hunt() {
    local verdicts
    verdicts=$(grep -c "Mission passed\|Mission failed" "$data/log" || true)
    xdotool keydown e
    while [ "$(grep -c "Mission passed\|Mission failed" "$data/log")" = "$verdicts" ]; do
        kill -0 "$running" 2>/dev/null || fail "the game ended in the hunt"
        read -r x y < <(spot "#985BD1") || { sleep 0.2; continue; }
        if [ "$x" -lt 160 ]; then nudge a $((160 - x)); else nudge d $((x - 160)); fi
        if [ "$y" -lt 90 ]; then nudge w $((90 - y)); else nudge s $((y - 90)); fi
    done
    xdotool keyup e
    sleep 0.5
    shoot "$(grep "Mission passed\|Mission failed" "$data/log" | tail -n 1 | tr 'A-Z ' 'a-z_')"
}

first_visit
shoot city

# A mission from the phone that needs no drive across town: cover a friend's car from a helicopter.
# A lost hunt is tried again, as a player would.
for _ in 1 2 3; do
    from_phone 1068 555 HeliHunter_Scene  # Missions, Air Cover
    sleep 4
    hunt
    arrives OpenWorld_Scene
    logged "Mission passed" && break
    settles
done
logged "Mission passed" || fail "the hunt was lost three times"
logged "Level Set As Played: HeliHunter_Scene_0" || fail "the hunt was not counted"
settles
eventually moving

# The drag race, first on the phone's list of events, flat out on the nitro: the verdict, the results and the city.
from_phone 1176 250 DragRace_Scene  # Events, Drag Race
sleep 1
press Return  # start
# Held from the go, and never let go and pressed again, since each new burn of the nitro starts the gearbox again
# from first gear. Not sooner: a key that goes down while the start panel is still on its way out moves the panel's
# focus, and a key that has done something must be let go before it presses anything else.
eventually logged "game..startinggrid issue"
xdotool keydown w keydown shift
sleep 1.5
shoot drag_race_start  # to tell a slow start from a launch that falters after it
sleep 2
shoot drag_race  # halfway, to show who leads
eventually logged "finishline triggered"
xdotool keyup w keyup shift
eventually pref UnlockLevel 1
# The first car from the showroom is a gift, over the verdict.
eventually pref PepperUnlocked 1
eventually amber 860 548  # Race on, once the panel has come to rest
sleep 0.5
shoot car_gift
press Return
eventually amber 860 500  # Continue
sleep 0.5
shoot race_won
press Return
eventually amber 360 440  # Next level
shoot race_results
click 640 455  # City
arrives OpenWorld_Scene
pref Win10TimesInDragRaceMode 1 || fail "the win was not counted"
sleep 2
eventually moving

ends_well
