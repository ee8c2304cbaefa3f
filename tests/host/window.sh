#!/usr/bin/env bash
# The real window opens without a sound device, bears input, resizing and hiding, keeps a second game off its save
# folder, and ends cleanly. Takes the path of the program, and needs an X server of its own.
set -eu
scratch=$(mktemp -d)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# The X and GL libraries leak when they are unloaded.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=absent "$1" --size 180x320 --save-dir "$scratch" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

until window=$(xdotool search --onlyvisible --name '^Tarnaby$' 2>/dev/null); do
    kill -0 $game
    sleep 0.1
done
xdotool getwindowgeometry "$window" | grep -q 180x320
# The window opens before the game holds its folder.
for ((tries = 0; tries < 100; ++tries)); do
    [[ -e $scratch/tarnaby.lock ]] && ! flock -n "$scratch/tarnaby.lock" true && break
    kill -0 $game
    sleep 0.1
done
status=0
second=$(ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=absent timeout 30 "$1" --save-dir "$scratch" 2>&1) || status=$?
if [[ $status != 1 || $second != "tarnaby: the save folder $scratch is in use by another game" ]]; then
    echo "a second game on the folder gave $status: $second"
    exit 1
fi
xdotool windowsize "$window" 400 300 mousemove --window "$window" 200 20 click 1 sleep 0.3
xdotool windowunmap --sync "$window" sleep 0.3 windowmap --sync "$window" sleep 0.3

kill -TERM $game
wait $game
