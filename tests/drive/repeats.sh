#!/usr/bin/env bash
# A script's run depends on its seed and on nothing else, and a failure ends it with status 1.
set -euo pipefail
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

play() {
    printf 'start 1\nawait goal\nframes 230\nmonkey 25\nshot %s\n' "$folder/$2.png" | "$drive" --size 180x320 --seed "$1" -
}
play 5 first
play 5 again
play 6 other
cmp "$folder/first.png" "$folder/again.png"
if cmp -s "$folder/first.png" "$folder/other.png"; then
    echo "the seed changes nothing"
    exit 1
fi

status=0
echo "start 9999" | "$drive" - 2>"$folder/errors" || status=$?
[ "$status" = 1 ]
grep -q "there is no level 9999" "$folder/errors"
