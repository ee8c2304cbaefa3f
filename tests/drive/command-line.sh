#!/usr/bin/env bash
# The driver answers --version and --help alone, refuses a folder for a script and an option without its value, and
# plays without a home, keeping nothing. Takes the path of the program.
set -u
drive=$1
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

output=$("$drive" --version 2>&1)
[[ $? == 0 && $output == "tarnaby-drive 1."* && $output != *$'\n'* ]] || fail "--version gave: $output"
output=$("$drive" --help 2>&1)
[[ $? == 0 && $output == "usage: tarnaby-drive"* ]] || fail "--help gave: $output"
# Nothing is played, and no version printed, when a request has words beside it.
for arguments in "--version -" "--help -" "--size 180x320 --version"; do
    output=$("$drive" $arguments 2>&1 </dev/null)
    [[ $? == 1 && $output == "tarnaby-drive: "*" takes no other words (try --help)" ]] || fail "$arguments gave: $output"
done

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
