#!/usr/bin/env bash
# A new player's first two sittings in the real window, with real keys and clicks: the splash, the menu, the tutorial,
# the city, a mission, a race, the highway, leaving, and coming back. Usage: new_player.sh GAME [SHOTS], under a
# display of its own; with SHOTS, a screenshot of each scene lands in that folder.
set -euo pipefail
game=$1
shots=${2:-}
[ -z "$shots" ] || mkdir -p "$shots"
source "$(dirname "$0")/real_player.sh"

# First sitting. The question of ads comes first, over the splash.
first_visit
shoot city
hold w 1.5
eventually moving

# A mission from the phone: its scene plays, then the goal shows. Every picture of the list is there on the first
# frame that shows it, each mission's and each caller's face.
detailed() { [ "$(convert "$1" -crop "$2" -colorspace Gray -format '%[fx:standard_deviation > 0.08]' info:)" = 1 ]; }
whole_from_the_first() {
    for _ in $(seq 100); do
        import -window root "$data/list.png"
        # The home screen's Events tile is gone where the first row ends.
        [ "$(convert "$data/list.png" -format '%[fx:p{1212,255}.r < 0.25 && p{1212,255}.b < 0.4]' info:)" = 1 ] && break
    done
    for y in 215 316 417 518; do detailed "$data/list.png" "100x60+925+$y" || fail "a mission shown without its picture"; done
    for y in 262 363 464 565; do detailed "$data/list.png" "26x26+1052+$y" || fail "a mission shown without its face"; done
}
press Tab
xdotool mousemove --window "$window" 1068 260 click 1  # Missions
whole_from_the_first
click 1068 250  # the first
eventually letterboxed
sleep 3
shoot mission_cutscene
for _ in $(seq 6); do no_letterbox || sleep 5; done
eventually no_letterbox
sleep 1
shoot mission
eventually moving

# A race from the phone, while the mission waits: start, drive, pause and back to the city.
from_phone 1176 455 Race_Desert  # Events, Desert Circuit
sleep 1
press Return  # start
sleep 4
hold w 4
shoot race
press p
settles
shoot race_paused
click 640 431  # City
arrives OpenWorld_Scene
pref Race_Desert_0 1 || grep -q "Level Set As Played: Race_Desert_0" "$data/log"
sleep 2
eventually moving

# The pause in the city leads home.
press p
settles
shoot city_paused
click 640 433  # Main menu
arrives MainMenu_Scene
sleep 1
eventually moving

# The highway from the menu, and home from its pause. It drives straight on, so it pauses soon, at speed, with the gas
# still down: on a slow machine the car could otherwise run for seconds into the traffic ahead before the pause came.
# Should it have run into someone all the same, the results come after the failure's banner, and their way home is
# Escape, since there M skips the level.
click 1130 496
arrives HighwayMenu
shoot highway_menu
press Return
arrives HighwaySunny
sleep 4
eventually moving
xdotool keydown w
sleep 3
shoot highway
press p
xdotool keyup w
settles
if logged "Level Failed"; then sleep 4 && press Escape; else press m; fi
arrives MainMenu_Scene
sleep 1
eventually moving

# Leave by the menu's own question.
press Escape
shoot leave
press Return
wait $running
! grep "fault in" "$data/log" || fail "a fault"

# Second sitting: no question, no tutorial, and the coins are kept.
launch
arrives MainMenu_Scene
sleep 1
close_ad
shoot menu_again
pref Currency 1100
play_from_menu OpenWorld_Scene
sleep 2
eventually moving
[ "$(grep -c '^scene Tutorial_Scene' "$data/log")" = 1 ] || fail "the tutorial came back"
ends_well
