#!/usr/bin/env bash
# Starts the real game in a real window, clicks through to a move, closes it, and has the driver check the save.
# Usage, under an X server such as xvfb-run's: play_a_move.sh BUILD_FOLDER
set -euo pipefail
bin=$1
home=$(mktemp -d)
data=$home/Zelmorant/Trevanel
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$home"' EXIT

# SDL's software renderer, which the game would choose itself where OpenGL is drawn by the processor: a software OpenGL
# leaves allocations behind that the sanitizers' leak check reports. A window of another size draws into new pixels.
XDG_DATA_HOME=$home LANG=C SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software \
    SDL_FRAMEBUFFER_ACCELERATION=0 "$bin/trevanel" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Trevanel$')
xdotool windowsize --sync "$window" 450 800
eval "$(xdotool getwindowgeometry --shell "$window")"

# Places are in thousandths of the window.
point() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1000)) $(($2 * HEIGHT / 1000)) sleep 0.1; }
choose_advanced() { point 500 600; xdotool click 1; }
drag_first_column_to_reserve() { point 70 430; xdotool mousedown 1; point 200 300; point 70 90; xdotool mouseup 1; }

# Looks at a copy of the save, so as not to disturb the running game.
saved_game_shows() {
    rm -rf "$home/copy"
    cp -r "$data" "$home/copy" 2>/dev/null || return 1
    printf 'data %s\nboot\nwait 1\ndump\n' "$home/copy" | "$bin/trevanel-drive" - | grep -qE "$1"
}

# However slow the machine, the gestures are repeated until one has landed; an early or a second one does nothing.
moved='"moves":[1-9].*"reserves":\[\[("..")?\]'
for _ in $(seq 60); do
    choose_advanced
    drag_first_column_to_reserve
    saved_game_shows "$moved" && break
done

kill -TERM "$game"
wait "$game"
saved_game_shows "$moved"
