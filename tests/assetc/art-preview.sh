#!/usr/bin/env bash
# The sheet is written where OUT says from the current folder, and a failure is named. Takes the program and the
# resources.
set -u
program=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -rs "$(readlink -f "$2")" "$scratch/resources"
mkdir "$scratch/here"
cd "$scratch/here"
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

"$program" --zoom 2 "$scratch/resources" sheet.png fonts/score.fnt:123 || fail "the sheet was not drawn"
[[ -s sheet.png ]] || fail "no sheet.png in the current folder"
[[ ! -e $scratch/resources/sheet.png ]] || fail "the sheet went into the resources"

output=$("$program" "$scratch/resources" other.png nothing.plist 2>&1)
[[ $? == 1 && $output == *"cannot draw nothing.plist"* ]] || fail "a missing subject gave: $output"
output=$("$program" "$scratch/resources" sheet.png/other.png fonts/score.fnt 2>&1)
[[ $? == 1 && $output == *"cannot write $scratch/here/sheet.png/other.png"* ]] || fail "an unwritable OUT gave: $output"
exit "$failures"
