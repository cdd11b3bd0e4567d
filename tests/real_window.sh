#!/usr/bin/env bash
# The real binary, as a player meets it. Usage: real_window.sh GAME, under a display of its own.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
trap 'echo "line $LINENO failed: $BASH_COMMAND"' ERR

# Fails, with exactly one line to say why.
refuses() {
    if "$@" 2>"$data/said"; then echo "should have failed: $*" && exit 1; fi
    [ "$(grep -c '^error: ' "$data/said")" = 1 ] || { cat "$data/said" && exit 1; }
}

# Starts the game in the background, logging to a log of its own: the last game's log would tell at once of things
# that this one has not done yet.
launch() {
    rm -f "$data/log"
    "$@" 2>"$data/log" &
    running=$!
}

eventually() {
    for _ in $(seq 600); do "$@" && return || sleep 0.1; done
    echo "never happened: $*" && cat "$data/log" && exit 1
}

"$game" --version | grep -q Kerbside
"$game" --help | grep -q -- --fullscreen
refuses "$game" --no-such-flag
refuses "$game" --size 12
refuses "$game" --data ""
refuses env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data "$data"

# With no font the game has nothing to write with, and says where it looked; one missing font costs one line.
shared=$(dirname "$game")/share/kerbside
bare=$data/bare
mkdir -p "$bare/share/kerbside/fonts"
cp "$game" "$bare/"
ln -s "$shared/tutorial" "$bare/share/kerbside/"
refuses timeout 60 "$bare/kerbside" --data "$bare/data"
grep -q "font .* $bare/share/kerbside/fonts\$" "$data/said" || { cat "$data/said" && exit 1; }
cp "$shared"/fonts/{body.ttf,display.otf,icons.ttf,icons.txt} "$bare/share/kerbside/fonts/"
launch "$bare/kerbside" --data "$bare/data"
eventually grep -qs "Interstitial loaded" "$data/log"
kill -TERM $running
wait $running
[ "$(grep -c font "$data/log")" = 1 ] || { cat "$data/log" && exit 1; }

# A data folder that takes nothing is told once, as what the player loses: progress. Root may write anywhere, so the
# game plays as nobody there, from a copy that nobody may read.
locked=$(mktemp -d)
copy=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data" "$locked" "$copy"' EXIT
chmod 555 "$locked"
chmod 755 "$copy"
mkdir "$copy/share"
cp -r "$shared" "$copy/share/"
cp "$game" "$copy/"
player=("$copy/kerbside")
[ "$(id -u)" != 0 ] || player=(setpriv --reuid=nobody --regid=nogroup --clear-groups "$copy/kerbside")
launch "${player[@]}" --data "$locked" --size 960x540
eventually grep -qs "Interstitial loaded" "$data/log"
window=$(xdotool search --name Kerbside)
for _ in $(seq 3); do xdotool mousemove --window "$window" 620 365 click 1 && sleep 2; done  # Accept
kill -TERM $running
wait $running
grep '^error: ' "$data/log" | grep -v "sound device" >"$data/said" || true
[ "$(wc -l <"$data/said")" = 1 ] && grep -q "^error: progress cannot be saved: .*preferences.json" "$data/said" ||
    { cat "$data/log" && exit 1; }

launch "$game" --data "$data" --size 640x360
eventually grep -qs "Interstitial loaded" "$data/log"
window=$(xdotool search --name Kerbside)
xdotool windowsize "$window" 960 540

# "Accept" lies here only once the interface has followed the window to its new size.
accepts() {
    xdotool mousemove --window "$window" 620 365 click 1
    grep -qs '"AdConsent": 1' "$data/preferences.json"
}
eventually accepts

# Focus and minimising reach the game as the application's focus and pause.
xmessage -name Elsewhere "another window" 2>/dev/null &
eventually xdotool search --name Elsewhere windowfocus
eventually grep -qs "App Focus: False" "$data/log"
xdotool windowfocus "$window"
eventually grep -qs "App Focus: True" "$data/log"
# There is no window manager here, so play its part in minimising.
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
eventually grep -qs "App Paused: True" "$data/log"
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE ""
eventually grep -qs "App Paused: False" "$data/log"

kill -TERM $running
wait $running

# Full screen fills the screen, even without a window manager to stretch the window.
"$game" --data "$data" --fullscreen 2>>"$data/log" &
running=$!
fills() {
    [ "$(xdotool search --name Kerbside getwindowgeometry --shell | grep -E '^(WIDTH|HEIGHT)=' | cut -d= -f2 | xargs)" = \
        "$(xdotool getdisplaygeometry)" ]
}
eventually fills
kill -TERM $running
wait $running
! grep "fault in" "$data/log"
