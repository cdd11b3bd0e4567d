#!/usr/bin/env bash
# A new player's stunt jump in the real window, with real keys and clicks, steered by what is on screen: into the car
# by the house, out of the drive and along the street to the offer's red beacon by the minimap, Accept, and over the
# gap on the nitro, to the verdict and back to the city. Usage: stunt_jump_window.sh GAME [SHOTS], under a display of
# its own; with SHOTS, a screenshot of the car, the offer and the verdict lands in that folder, with what the map showed
# on the way, look by look, and what the car last ran into.
set -euo pipefail
game=$1
shots=${2:-}
[ -z "$shots" ] || { mkdir -p "$shots" && rm -f "$shots/steering.log"; }
source "$(dirname "$0")/real_player.sh"

# In a car, the nitro button's cyan ring shows at the right: on both sides of it, lest a passer-by's shirt count.
driving() {
    import -window root -crop 85x1+1156+420 ppm:- | /usr/bin/convert - +repage -depth 8 txt:- |
        awk -F'[(,)]' '/^0,0:|^84,0:/ { cyan += $3 < 140 && $4 > 170 && $5 > 220 } END { exit cyan != 2 }'
}

# From where the city puts a player by the house: the car stands ahead on the right, with an amber arrow over its
# door. Follows the arrow, and the ring beneath it, step by step; F gets in once the door is reached.
to_car() {
    local x=184 y=74 body=141 seen
    for _ in $(seq 60); do
        close_ad
        driving && sleep 1 && driving && return
        seen=$(FUZZ=5 spot "#FFB020" $((x - 30)) $((y - 25)) 60 50)
        if [ -n "$seen" ]; then
            read -r x y <<<"$seen"
            if [ "$x" -lt "$body" ]; then nudge a $((body - x)); else nudge d $((x - body)); fi
        fi
        hold w 0.15
        xdotool key f
        # Getting in takes a moment, and F again in the middle of it would get out.
        for _ in $(seq 40); do driving && break; sleep 0.1; done
    done
    fail "never got into the car"
}

# An icon of a colour on the minimap, as "dx dy" in pixels of the screen from the car's arrow in the map's middle,
# (117, 117): the largest patch of it where the condition WHERE, on dx and dy, holds. The map turns with the view, so
# negative dy lies ahead; a pixel is about a metre and a quarter. Only the round map counts: red scenery may show in
# the corner beside it.
on_map() {
    import -window root -crop 210x210+12+12 ppm:- | FUZZ=8 SMALLEST=8 patches "$1" |
        awk "{ dx = \$1 - 105; dy = \$2 - 105 }
             \$3 > most && dx * dx + dy * dy < 95 * 95 && (${2:-1}) { most = \$3; x = dx; y = dy }
             END { if (most) printf \"%d %d\\n\", x, y; else exit 1 }"
}
# The stunt offer's icon, which shows once within about a hundred metres.
offer_on_map() { on_map "#e8452f"; }
# The parking offer's, up the drive on the left, on the far side of the street, to tell when the street is reached.
parking_on_map() { on_map "#2f86e8" "dx < -10 && dy < 5"; }

# Which way the camera looks, in whole degrees clockwise from north, by where the north mark rides on the map's rim: the
# disc of its size and exact dark colour 96 pixels out from the middle. The rim beside it is nearly as dark, blended with
# whatever shows behind; should the two still make one patch, far from round, there is no reading rather than a wrong
# one.
heading() {
    import -window root -crop 240x240+0+0 ppm:- | /usr/bin/convert - +repage -fuzz 1% -fill black +opaque "#11151D" \
        -fill white -opaque "#11151D" -depth 8 -define connected-components:verbose=true \
        -define connected-components:area-threshold=60 -connected-components 8 null: |
        awk '/srgba?\(255,255,255/ { split($2, box, "[x+]"); split($3, at, ",")
                 dx = at[1] - 117; dy = at[2] - 117; r = sqrt(dx * dx + dy * dy) }
             /srgba?\(255,255,255/ && r > 94.5 && r < 97.5 && $4 >= 200 && box[1] <= 26 && box[2] <= 26 && $4 > most {
                 most = $4; h = -atan2(dx, -dy) * 57.3 }
             END { if (most) printf "%d\n", (h + 720) % 360; else exit 1 }'
}
# Whether two headings, in whole degrees, lie less than DEGREES apart, either way round.
within() { awk -v a="$1" -v b="$2" -v most="$3" 'BEGIN { d = (a - b + 540) % 360 - 180; exit !(d < most && d > -most) }'; }
# The same, read twice: a passer-by's dark hair on the rim can pass for the mark for a look, and a turn on it goes the
# wrong way.
steady_heading() {
    local first second
    first=$(heading) && sleep 0.05 && second=$(heading) || return 1
    within "$first" "$second" 12 && echo "$second"
}

# How far the car's own arrow in the map's middle points from the map's up, in degrees clockwise: the camera lags
# behind a car that turns, and the map turns with the camera. The arrow's amber pixels spread furthest along its
# length, and thin out towards the tip, which is the furthest of them on that side: the back corners lie almost as far
# from their middle.
arrow() {
    import -window root -crop 36x36+99+99 ppm:- | /usr/bin/convert - +repage -depth 8 txt:- |
        awk -F'[:(,)]' 'NR > 1 && $4 > 200 && $5 > 120 && $5 < 210 && $6 < 90 && ($1 - 18) ^ 2 + ($2 - 19) ^ 2 < 121 {
                 n++; x[n] = $1; y[n] = $2; sx += $1; sy += $2 }
             END { if (n < 40) exit 1; cx = sx / n; cy = sy / n
                   for (i = 1; i <= n; i++) { dx = x[i] - cx; dy = y[i] - cy; xx += dx * dx; yy += dy * dy; xy += dx * dy }
                   a = atan2(2 * xy, xx - yy) / 2; ux = cos(a); uy = sin(a)
                   for (i = 1; i <= n; i++) { t = (x[i] - cx) * ux + (y[i] - cy) * uy; skew += t * t * t }
                   if (skew < 0) { ux = -ux; uy = -uy }
                   for (i = 1; i <= n; i++) {
                       dx = x[i] - cx; dy = y[i] - cy; d = dx * dx + dy * dy
                       if (dx * ux + dy * uy > 0.7 * sqrt(d) && d > far) { far = d; tx = dx; ty = dy } }
                   printf "%d\n", atan2(tx, -ty) * 57.3 }'
}
# Which way the car itself heads: the camera's heading and the arrow's lean from it.
car_heading() {
    local camera lean
    camera=$(steady_heading) && lean=$(arrow) || return 1
    echo $(((camera + lean + 720) % 360))
}

# Whether the map has hardly changed over the last eight seconds, as when the car is held up behind a vehicle that
# does not move on (a red light lets it go sooner). Every four seconds a half-size grey copy of the map is compared
# with the last: standing, only the traffic's dots change, about a hundred of its pixels; creeping along, thousands.
compared_at=0 stills=0
map_still() {
    local changed
    [ $((SECONDS - compared_at)) -ge 4 ] || return 1
    import -window root -crop 210x210+12+12 ppm:- | /usr/bin/convert - +repage -scale 105x105 -colorspace gray "$data/map.png"
    changed=99999
    [ ! -f "$data/last_map.png" ] ||
        changed=$(compare -metric AE -fuzz 12% "$data/map.png" "$data/last_map.png" null: 2>&1 | cut -d' ' -f1)
    mv "$data/map.png" "$data/last_map.png"
    compared_at=$SECONDS
    if [ "${changed%.*}" -lt 400 ]; then stills=$((stills + 1)); else stills=0; fi
    [ $stills -ge 2 ]
}

# A car wrecked on the way: its panel's title is lined in amber lower down than the offer's, and a player pays to
# repair it out of the first day's coins.
wrecked() { amber 640 233 && amber 780 500; }

# The accelerator down or up, as the speed calls for; a car far too fast brakes a little.
pedal() {
    if awk -v v="$1" -v top="$2" 'BEGIN { exit !(v < top) }'; then
        [ $pressed = 1 ] || { xdotool keydown w; pressed=1; }
    else
        [ $pressed = 0 ] || { xdotool keyup w; pressed=0; }
        ! awk -v v="$1" -v top="$2" 'BEGIN { exit !(v > top + 3) }' || hold s 0.15
    fi
}
# Holds the handbrake until the parking offer's icon stands still on the map over two looks: the car has stopped.
come_to_rest() {
    local was now
    xdotool keydown space
    was=$(parking_on_map) || true
    for _ in $(seq 20); do
        sleep 0.3
        now=$(parking_on_map) || true
        [ "$now" != "$was" ] || break
        was=$now
    done
    xdotool keyup space
}
# A short push, for when the map gives no speed: on every other look.
push() { if [ $pressed = 1 ]; then xdotool keyup w && pressed=0; else hold w 0.15; fi; }

# How far off, at what bearing and how fast the icon at dx dy is, from its places over the last second, into distance,
# bearing, speed and span: the parking offer's drift going out, and how much nearer the stunt offer has come since.
gauge() {
    now=$(date +%s.%N)
    times+=("$now") xs+=("$dx") ys+=("$dy")
    while [ ${#times[@]} -gt 2 ] && awk -v a="${times[1]}" -v b="$now" 'BEGIN { exit !(b - a > 1) }'; do
        times=("${times[@]:1}") xs=("${xs[@]:1}") ys=("${ys[@]:1}")
    done
    read -r distance bearing speed span < <(awk -v t0="${times[0]}" -v x0="${xs[0]}" -v y0="${ys[0]}" -v t="$now" \
        -v x="$dx" -v y="$dy" -v nearing="$([ $phase = out ] && echo 0 || echo 1)" 'BEGIN {
            metre = 1.25; d = metre * sqrt(x * x + y * y); d0 = metre * sqrt(x0 * x0 + y0 * y0)
            moved = nearing ? d0 - d : metre * sqrt((x - x0) ^ 2 + (y - y0) ^ 2)
            printf "%.1f %.0f %.1f %.1f\n", d, atan2(x, -y) * 57.3, (t > t0 ? moved / (t - t0) : 0), t - t0 }')
}

# Drives slowly, as one does to stop on a spot, steered by the map:
#   out     north out of the drive, until the parking offer across the street lies nearly level with the car;
#   turn    right into the street, from a standstill on full lock, a step for each look so that a slow machine turns
#           no further between looks, until the car heads east; a turn that the heading shows getting nowhere
#           backs off, with the wheels the other way, as in turning in the road;
#   along   eastward, held on course, until the stunt offer's beacon, by the kerb on the right, is a few car lengths
#           ahead: steering for it from further off cuts across the pavement;
#   follow  at the stunt offer, steering by the angle at which it lies, at walking pace; a beacon that slips behind is
#           reversed onto.
# A car that has not moved for three seconds with the accelerator down has run into something, and backs off to go
# round it.
to_offer() {
    local phase=out dx dy now speed bearing distance span course pressed=0 stalled="" dodges=0 target
    local last_course=-1 stuck=0 step=3  # tenths of a second of each turning push
    local nearest=999 nearest_at=$SECONDS  # metres to the stunt offer, the least so far, and when
    local -a times=() xs=() ys=()
    local until=$((SECONDS + 420))
    while [ $SECONDS -lt $until ]; do
        logged "Offered: Stunt Crash" && { xdotool keyup w keyup a keyup d; return; }
        if paused || ad_break || wrecked; then
            xdotool keyup w keyup a keyup d && pressed=0 && times=() xs=() ys=()
            if paused || ad_break; then close_ad; else click 482 500; fi  # pays for the repair
            continue
        fi
        case $phase in
            turn | along)
                if [ $phase = along ] && read -r dx dy < <(offer_on_map) && [ "$dy" -gt -16 ] &&
                    [ $((dx * dx + dy * dy)) -lt $((24 * 24)) ]; then
                    xdotool keyup w && pressed=0 && phase=follow && continue
                fi
                course=$(car_heading) || { push; continue; }
                [ -z "$shots" ] || echo "$phase heading $course" >>"$shots/steering.log"
                local off=$(((course + 90) % 360 - 180))  # from east, -180 to 179
                if [ $phase = turn ] && [ ${off#-} -le 8 ]; then phase=along times=() xs=() ys=() nearest_at=$SECONDS && xdotool keyup a keyup d; fi
                if [ $phase = turn ]; then
                    xdotool keyup w && pressed=0
                    local side=d other=a
                    [ $off -lt 0 ] || { side=a other=d; }
                    # A step that hardly turned the car is pushed for longer the next time, as a slow machine
                    # sees a short push for only a frame or two; one that still does not turn it is blocked.
                    if within "$course" "$last_course" 2; then
                        if [ $step -lt 12 ]; then step=$((step + 3)); else stuck=$((stuck + 1)); fi
                    else
                        stuck=0
                        ! within "$course" "$last_course" 7 &&
                            [ $step -gt 3 ] && step=$((step - 3))
                    fi
                    last_course=$course
                    if [ $stuck -ge 3 ]; then
                        shoot turn_blocked
                        xdotool keyup $side keydown $other && hold s 1.2 && xdotool keyup $other
                        stuck=0 step=3
                    fi
                    # On full lock from the first look: the street is narrow, and a wide turn ends on the far kerb.
                    # Each step ends on the handbrake, or the pushes add up to a speed at which a look comes too late.
                    xdotool keyup $other keydown $side && hold w "$((step / 10)).$((step % 10))" && hold space 0.3
                else
                    if [ $off -lt 0 ]; then nudge d $((-off)); else nudge a $off; fi
                    # At a jogging pace, by how fast the stunt offer's icon nears once it shows; a push a look before.
                    if read -r dx dy < <(offer_on_map); then
                        gauge && pedal "$speed" 4
                        if awk -v d="$distance" -v n="$nearest" 'BEGIN { exit !(d < n - 1) }'; then
                            nearest=$distance nearest_at=$SECONDS
                        fi
                    else
                        push && nearest_at=$SECONDS
                    fi
                    # Held up for longer than a red light lasts: the map has stood still, or the offer has come no
                    # nearer, as when the car has run its nose against a post and only pivots on it, turning the map.
                    # A traffic car stands while the player is within ten metres of it, so first drop well back and
                    # let it go; then go round it by the middle of the road, on the left, as the traffic keeps right;
                    # then by the right, since a car that has run up onto the far kerb has the road on that side.
                    if { map_still && [ $stills -ge 4 ]; } || [ $((SECONDS - nearest_at)) -ge 16 ]; then
                        shoot held_up
                        xdotool keyup w && pressed=0 stills=0 nearest_at=$SECONDS && rm -f "$data/last_map.png"
                        local round=a back=d
                        [ $((dodges % 3)) != 2 ] || { round=d back=a; }
                        if [ $((dodges % 3)) = 0 ]; then
                            hold s 2.5 && sleep 6
                        else
                            hold s 1.2
                            xdotool keydown $round && hold w 0.8 && xdotool keyup $round && hold w 0.6
                            xdotool keydown $back && hold w 0.5 && xdotool keyup $back
                        fi
                        dodges=$((dodges + 1))
                    fi
                fi
                continue ;;
            out) read -r dx dy < <(parking_on_map) || { push; continue; } ;;
            follow) read -r dx dy < <(offer_on_map) || { sleep 0.1; continue; } ;;
        esac
        gauge
        [ -z "$shots" ] || echo "$phase $dx $dy $distance $bearing $speed $pressed" >>"$shots/steering.log"

        target=3
        if [ $phase = out ]; then
            [ "$dy" -lt -12 ] || { phase=turn && xdotool keyup w && pressed=0 && come_to_rest; continue; }
            # A push at a time, and the handbrake when rolling too fast: between looks on a slow machine a held pedal
            # runs the car far past the turn.
            if awk -v v="$speed" 'BEGIN { exit !(v < 2.5) }'; then hold w 0.15; fi
            if awk -v v="$speed" 'BEGIN { exit !(v > 3.5) }'; then hold space 0.2; fi
            continue
        elif [ "$dy" -gt 0 ]; then
            # Gone past it: back onto it, the wheels turned to its side to swing the tail that way.
            xdotool keyup w && pressed=0
            local tail=a
            [ "$dx" -lt 0 ] || tail=d
            shoot reversing
            xdotool keydown $tail && hold s 0.6 && xdotool keyup $tail
            times=() xs=() ys=()
            continue
        else
            if [ "$bearing" -ge 0 ]; then nudge d "$bearing"; else nudge a $((-bearing)); fi
            target=1.5
        fi
        pedal "$speed" $target

        if [ $pressed = 1 ] && awk -v v="$speed" -v s="$span" 'BEGIN { exit !(s > 0.7 && v < 0.3 && v > -0.3) }'; then
            [ -n "$stalled" ] || stalled=$SECONDS
        else
            stalled=""
        fi
        if [ -n "$stalled" ] && [ $((SECONDS - stalled)) -ge 3 ]; then
            # Back off. With the offer to one side, the wheels turn the other way on reversing, to swing the nose round
            # to it; with the offer ahead, go round what stands between: to the left first, towards the middle of the
            # road, and to the right the next time.
            shoot stalled
            xdotool keyup w && pressed=0
            if [ "${bearing#-}" -ge 20 ]; then
                local away=a
                [ "$bearing" -ge 0 ] || away=d
                xdotool keydown $away && hold s 1.8 && xdotool keyup $away
            else
                local round=a
                [ $((dodges % 2)) = 0 ] || round=d
                hold s 1.5
                xdotool keydown $round && hold w 0.8 && xdotool keyup $round && hold w 0.5
                dodges=$((dodges + 1))
            fi
            stalled="" times=() xs=() ys=()
        fi
    done
    xdotool keyup w keyup a keyup d
    fail "the stunt offer never came up"
}

# The nitro prompt at the top of the screen, by the blue flame at its left: the course's objective above the start,
# in the same place, has the same amber words.
nitro_prompt() {
    import -window root -crop 60x60+455+32 ppm:- | /usr/bin/convert - +repage -fuzz 8% -fill black +opaque "#55D2FF" \
        -fill white -opaque "#55D2FF" -format '%[fx:mean * 3600]' info: | awk '{ exit !($1 > 300) }'
}
# The verdict's Next jump button, amber from end to end, once the ad over it is closed.
result_panel() { close_ad && amber 360 488 && amber 600 488; }

verdicts() { grep -c "Stunt jump landed\|Stunt jump failed" "$data/log" || true; }

# Flat out to the ramp, and the nitro from its sign to the lip, until the game gives its verdict.
jump() {
    local before
    before=$(verdicts)
    xdotool keydown w
    eventually nitro_prompt
    xdotool keydown shift
    eventually eval '[ "$(verdicts)" != "$before" ]'
    xdotool keyup shift keyup w
    eventually result_panel
}

first_visit
settles
to_car
sleep 1
shoot in_the_car
to_offer
sleep 0.5
shoot stunt_offer
press Return  # Accept
# A rewarded ad may stand between the offer and the jump.
for _ in $(seq 60); do in_scene StuntOnHighWay_Scene && break; close_ad; sleep 1; done
arrives StuntOnHighWay_Scene
sleep 1
# A jump that falls short is tried again, on the next course, as a player would.
for attempt in 1 2 3; do
    jump
    logged "Stunt jump landed" && break
    [ $attempt -lt 3 ] || fail "the jump fell short three times"
    loads=$(grep -c "^scene StuntOnHighWay_Scene" "$data/log")
    click 360 488  # Next jump
    eventually eval '[ "$(grep -c "^scene StuntOnHighWay_Scene" "$data/log")" -gt $loads ]'
    sleep 1
done
sleep 0.5
shoot stunt_jump
click 790 488  # City
arrives OpenWorld_Scene
pref SuccessinCrashStunts20Times 1 || fail "the landing was not counted"
sleep 2
eventually moving

ends_well
