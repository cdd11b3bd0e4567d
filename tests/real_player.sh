# What the real-window scripts share: a player's hands and eyes on the game in the window named Kerbside. Sourced,
# with $game set and a display of its own; $shots, if set, is where screenshots land.
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# What was on screen when it went wrong lands beside the screenshots.
fail() {
    [ -z "${shots:-}" ] || { import -window root "$shots/failed.png" && cp "$data/log" "$shots/failed.log"; } || true
    echo "$*" && tail -n 30 "$data/log" && exit 1
}

eventually() {
    for _ in $(seq 600); do "$@" && return || sleep 0.1; done
    fail "never happened: $*"
}

# The scene that loaded last, as the game's log tells it.
in_scene() { [ "$(grep '^scene ' "$data/log" | tail -n 1)" = "scene $1" ]; }
arrives() { eventually in_scene "$1"; }
pref() { grep -qs "\"$1\": $2\$\|\"$1\": $2,\$" "$data/preferences.json"; }
logged() { grep -q "$1" "$data/log"; }

# Clicks are in pixels of the 1280 by 720 window; keys go to whichever window has the focus, as a keyboard's do.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep 0.6; }
press() { xdotool key "$1" && sleep 0.6; }
hold() { xdotool keydown "$1" && sleep "$2" && xdotool keyup "$1"; }

# A key held for as long as an error calls for, at about 8 ms a pixel of the quarter-size frame, up to a quarter second.
nudge() {
    local key=$1 error=${2#-}
    [ "$error" -gt 2 ] || return 0
    xdotool keydown "$key" && sleep "$(awk -v e="$error" 'BEGIN { printf "%.3f", (e < 30 ? e : 30) * 0.008 }')"
    xdotool keyup "$key"
}

shoot() { [ -z "${shots:-}" ] || import -window root "$shots/$1.png"; }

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

# A full-screen ad takes the game to the background; it may be closed after a few seconds. Now and then the city
# stops for an ad break's offer, which a player may put off until later, and a full-screen ad follows.
paused() { [ "$(grep -c 'App Paused: True' "$data/log")" -gt "$(grep -c 'App Paused: False' "$data/log")" ]; }
ad_break() { [ "$(grep -c 'Ad break: ' "$data/log")" -gt "$(grep -c 'Ad break over' "$data/log")" ]; }
close_ad() {
    for _ in $(seq 20); do paused || ad_break || return 0; xdotool key Escape; sleep 0.7; done
    fail "the ad never let go"
}
settles() { sleep 1.5 && close_ad; }

# The patches of a colour in the picture on standard input, "x y area" a line, x and y at each one's middle. Pixels
# within FUZZ (10%) of the colour count; patches smaller than SMALLEST (2) pixels do not.
patches() {
    /usr/bin/convert - +repage -fuzz "${FUZZ:-10}%" -fill black +opaque "$1" -fill white -opaque "$1" -depth 8 \
        -define connected-components:verbose=true -define connected-components:area-threshold="${SMALLEST:-2}" \
        -connected-components 8 null: |
        awk '/srgba?\(255,255,255/ { split($3, at, ","); print at[1], at[2], $4 }'
}

# Where the largest patch of a colour lies in a quarter-size frame of the screen (320 by 180), as "x y", or nothing;
# within the box X Y W H of it, if given.
spot() {
    import -window root ppm:- | /usr/bin/convert - -scale 320x180 ${5:+-crop "${4}x${5}+$2+$3"} ppm:- | patches "$1" |
        awk -v left="${2:-0}" -v top="${3:-0}" '$3 > most { most = $3; x = $1; y = $2 }
             END { if (most) printf "%d %d\n", x + left, y + top }'
}

# Whether the pixel at X Y is of the accent's amber, as a panel's main button is.
amber() {
    import -window root ppm:- | /usr/bin/convert - -crop "1x1+$1+$2" -depth 8 txt:- |
        awk -F'[(,)]' 'NR == 2 { exit !($3 > 200 && $4 > 120 && $4 < 210 && $5 < 90) }'
}

# Opens the row at height Y of the phone's app at X and waits for the scene that it leads to. A full-screen ad may
# come up at any time in the city and take the keys meant for the phone: then it is closed, and Escape backs out of
# whatever the phone was showing before the next try.
from_phone() {
    for _ in 1 2 3; do
        close_ad
        local ads
        ads=$(grep -c 'App Paused: True' "$data/log" || true)
        press Tab
        click "$1" 260
        click 1068 "$2"
        for _ in $(seq 300); do in_scene "$3" && return; [ "$(grep -c 'App Paused: True' "$data/log")" = "$ads" ] || break; sleep 0.1; done
        close_ad
        for _ in 1 2 3; do press Escape; done
    done
    fail "the phone never led to $3"
}

launch() {
    "$game" --data "$data" --size 1280x720 2>>"$data/log" &
    running=$!
    eventually xdotool search --name Kerbside
    window=$(xdotool search --name Kerbside)
    xdotool windowfocus "$window"
}

# Play, then Select, whatever the speed of the machine: a key pressed while a panel slides in may find no button yet.
play_from_menu() {
    for _ in $(seq 30); do
        in_scene "$1" && return
        if paused; then xdotool key Escape; elif in_scene MainMenu_Scene; then xdotool key Return; fi
        sleep 2
    done
    fail "the menu never led to $1"
}

# From an empty data folder to the city: the question of ads over the splash, the first day's coins, the car on the
# turntable and the tutorial.
first_visit() {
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

    play_from_menu Tutorial_Scene
    sleep 8
    shoot tutorial
    arrives OpenWorld_Scene
    pref IsTutorialCompleted 1
    sleep 2
}

# Leaves by the game's own way out, with no fault on the way.
ends_well() {
    kill -TERM $running
    wait $running
    ! grep "fault in" "$data/log" || fail "a fault"
}
