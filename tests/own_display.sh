#!/usr/bin/env bash
# Runs a command under a virtual screen of its own, 1280 by 720. The server picks a free display itself, so that any
# number of such commands may start at the same moment. It never resets: a server resets whenever its last client
# leaves, as a script's polling does many times a second, and a game that connects just then finds no display. Its keys
# do not repeat: a held key repeats as a release and a press at once, which the window's library takes back for one
# held key only when both have come in together, and on a busy machine they sometimes come a frame apart, long enough
# to lift the gas under a burning nitro, which brakes hard.
set -euo pipefail
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset -r 3>"$number" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
[ -s "$number" ] || { echo "the virtual screen never started" && exit 1; }
DISPLAY=:$(head -n 1 "$number") "$@"
