#!/usr/bin/env bash
# Two builds of board-sim play the same games to the same end.
# usage: same-digests.sh LEVELS FIRST_PROGRAM SECOND_COMMAND...
set -euo pipefail
levels=$1 first=$2
shift 2

play() {
    "$@" --levels "$levels" --games 3 --bot greedy --seed 7 | sed -E 's/"seconds":[^,]*,//'
}

expected=$(play "$first")
actual=$(play "$@")
grep -q digest <<<"$expected"
diff <(echo "$expected") <(echo "$actual")
