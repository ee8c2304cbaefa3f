#!/usr/bin/env bash
# One game to a save folder: while a driver plays on one, a second says which folder is in use, exits with 1 and
# writes nothing there; once the first is killed, a third plays on it. Takes the path of the driver.
set -eu
drive=$1
scratch=$(mktemp -d)
save=$scratch/save
first=
trap '[[ -z $first ]] || kill -KILL $first 2>/dev/null || true; rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

mkfifo "$scratch/script"
"$drive" --save-dir "$save" --size 180x320 - <"$scratch/script" >"$scratch/first" 2>&1 &
first=$!
exec 3>"$scratch/script"
printf 'start 1\nautoplay\nawait map\nstats\n' >&3
until grep -q '"scene"' "$scratch/first"; do
    kill -0 $first
    sleep 0.1
done
listing() { find "$save" -printf '%p %s %T@\n' | sort; }
before=$(listing)

status=0
output=$(printf 'start 2\nautoplay\n' | "$drive" --save-dir "$save" --size 180x320 - 2>&1) || status=$?
[[ $status == 1 && $output == "tarnaby-drive: the save folder $save is in use by another game" ]] ||
    fail "a second driver on the folder gave $status: $output"
[[ $(listing) == "$before" ]] || fail "the second driver wrote in the folder: $(listing)"

kill -KILL $first
{ wait $first; } 2>/dev/null || true
first=
exec 3>&-
output=$(printf 'start 2\nframes 2\nstats\n' | "$drive" --save-dir "$save" --size 180x320 - 2>&1) ||
    fail "after the first was killed: $output"
[[ $output == *'"topLevel":2'* ]] || fail "the progress of the first is gone: $output"
exit "$failures"
