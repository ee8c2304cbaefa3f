#!/usr/bin/env bash
# The driver answers --version and --help, refuses a folder for a script and an option without its value, and plays
# without a home, keeping nothing. Takes the path of the program.
set -u
drive=$1
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

for arguments in --version "--version -"; do
    output=$("$drive" $arguments 2>&1)
    [[ $? == 0 && $output == "tarnaby-drive 1."* && $output != *$'\n'* ]] || fail "$arguments gave: $output"
done
output=$("$drive" --help 2>&1)
[[ $? == 0 && $output == "usage: tarnaby-drive"* ]] || fail "--help gave: $output"

folder=$(mktemp -d)
output=$("$drive" "$folder" 2>&1)
[[ $? == 1 && $output == *"$folder is a folder"* ]] || fail "a folder gave: $output"
rmdir "$folder"
for option in --assets --save-dir --size --seed; do
    output=$("$drive" "$option" 2>&1)
    [[ $? == 1 && $output == *"$option "*"value"* || $output == *"$option wants a whole number"* ]] ||
        fail "$option alone gave: $output"
done

output=$(printf 'start 1\nframes 2\nstats\n' | env -u HOME -u XDG_DATA_HOME "$drive" --size 180x320 - 2>&1)
[[ $? == 0 && $output == *'"scene":"board"'* ]] || fail "without HOME: $output"
exit "$failures"
