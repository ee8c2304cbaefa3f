#!/usr/bin/env bash
# Without its levels, a host names their file and exits with 1. Takes the resources, then the host's command.
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -rs "$1" "$scratch/assets"
rm "$scratch/assets/data/levels.json"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# The X and GL libraries leak when they are unloaded.
output=$(ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy \
    "$2" --assets "$scratch/assets" --save-dir "$scratch" --size 180x320 "${@:3}" 2>&1 <<<"await cover")
status=$?
echo "$output"
[[ $status == 1 && $output == *": $scratch/assets/data/levels.json is missing or damaged" ]]
