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
# refused: what goes wrong, and the exit status
refused() {
    local expected=$1 status=$2
    shift 2
    output=$("$program" "$@" 2>&1)
    local got=$?
    [[ $got == "$status" && $output == *"$expected"* ]] || fail "$* gave $got: $output"
}
refused "unknown option --bogus" 2 --bogus "$scratch/resources" other.png fonts/score.fnt
refused "--zoom wants a number from 0.1 to 16, not 'nan'" 2 --zoom nan "$scratch/resources" other.png fonts/score.fnt
refused "--moments wants a number from 1 to 100, not '1e20'" 2 --moments 1e20 "$scratch/resources" other.png spider_2
refused "OUT must end in .png" 2 "$scratch/resources" "$scratch/resources/UI/uiform.bin" fonts/score.fnt
refused "OUT must lie outside the resources" 2 "$scratch/resources" "$scratch/resources/UI/sheet.png" fonts/score.fnt
refused "nothing of bubbles.plist:nobody matches" 1 "$scratch/resources" other.png bubbles.plist:nobody
refused "fonts/score.fnt has none of the letters of 'xyz'" 1 "$scratch/resources" other.png fonts/score.fnt:xyz
[[ ! -e other.png ]] || fail "a refused request wrote other.png"
exit "$failures"
