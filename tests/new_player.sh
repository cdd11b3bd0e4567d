#!/usr/bin/env bash
# A new player's first two sittings in the real window, with real keys and clicks: the splash, the menu, the tutorial,
# the city, a mission, a race, the highway, leaving, and coming back. Usage: new_player.sh GAME [SHOTS], under a
# display of its own; with SHOTS, a screenshot of each scene lands in that folder.
set -euo pipefail
game=$1
shots=${2:-}
[ -z "$shots" ] || mkdir -p "$shots"
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() { echo "$*" && tail -n 30 "$data/log" && exit 1; }

eventually() {
    for _ in $(seq 600); do "$@" && return || sleep 0.1; done
    fail "never happened: $*"
}

# The scene that loaded last, as the game's log tells it.
in_scene() { [ "$(grep '^scene ' "$data/log" | tail -n 1)" = "scene $1" ]; }
arrives() { eventually in_scene "$1"; }
pref() { grep -qs "\"$1\": $2\$\|\"$1\": $2,\$" "$data/preferences.json"; }

# Clicks are in pixels of the 1280 by 720 window; keys go to whichever window has the focus, as a keyboard's do.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep 0.6; }
press() { xdotool key "$1" && sleep 0.6; }
hold() { xdotool keydown "$1" && sleep "$2" && xdotool keyup "$1"; }

shoot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

# The frame changes while the game runs, so a time scale of nought left behind shows as a still picture.
moving() {
    import -window root "$data/a.png" && sleep 0.5 && import -window root "$data/b.png"
    [ "$(compare -metric AE "$data/a.png" "$data/b.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]
}

# A cutscene plays between black bars.
letterboxed() {
    import -window root "$data/a.png"
    /usr/bin/convert "$data/a.png" -crop 1280x40+0+0 -format '%[fx:mean < 0.02]' info: | grep -q 1
}
no_letterbox() { ! letterboxed; }

# A full-screen ad takes the game to the background; it may be closed after a few seconds.
paused() { [ "$(grep -c 'App Paused: True' "$data/log")" -gt "$(grep -c 'App Paused: False' "$data/log")" ]; }
close_ad() {
    for _ in $(seq 20); do paused || return 0; xdotool key Escape; sleep 0.7; done
    fail "the ad never let go"
}
settles() { sleep 1.5 && close_ad; }

launch() {
    "$game" --data "$data" --size 1280x720 2>>"$data/log" &
    running=$!
    eventually xdotool search --name Kerbside
    window=$(xdotool search --name Kerbside)
    xdotool windowfocus "$window"
}

# First sitting. The question of ads comes first, over the splash.
launch
eventually grep -q "Interstitial loaded" "$data/log"
shoot splash
click 808 487
eventually pref AdConsent 1
arrives MainMenu_Scene
sleep 1
shoot daily_reward
press Return  # claim the first day
eventually pref Currency 1100
press Escape
shoot menu
eventually moving

# Play, with the car on the turntable, and the tutorial before the city.
press Return
press Return
settles
arrives Tutorial_Scene
sleep 8
shoot tutorial
arrives OpenWorld_Scene
pref IsTutorialCompleted 1
sleep 2
shoot city
hold w 1.5
eventually moving

# A mission from the phone: its scene plays, then the goal shows.
press Tab
click 1068 260  # Missions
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
press Tab
click 1176 260  # Events
click 1068 455  # Desert Circuit
arrives Race_Desert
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

# The highway from the menu, and home from its pause.
click 1130 496
arrives HighwayMenu
shoot highway_menu
press Return
arrives HighwaySunny
sleep 4
hold w 5
shoot highway
eventually moving
press p
settles
press m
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
# Play, then Select, whatever the speed of the machine: a key pressed while a panel slides in may find no button yet.
for _ in $(seq 30); do
    in_scene OpenWorld_Scene && break
    if paused; then xdotool key Escape; elif ! in_scene Tutorial_Scene; then xdotool key Return; fi
    sleep 2
done
arrives OpenWorld_Scene
sleep 2
eventually moving
[ "$(grep -c '^scene Tutorial_Scene' "$data/log")" = 1 ] || fail "the tutorial came back"
kill -TERM $running
wait $running
! grep "fault in" "$data/log" || fail "a fault"
