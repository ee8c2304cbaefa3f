#!/usr/bin/env bash
# assetc refuses a source that holds none of the asset folders before it writes anything, and builds one that holds
# any of them. Takes the path of the program.
set -u
assetc=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

mkdir -p "$scratch/etc/passwd.d" "$scratch/small/files"
echo 'root:x:0:0' >"$scratch/etc/passwd"
for source in "$scratch/etc" "$scratch/absent" "$scratch/etc/passwd"; do
    output=$("$assetc" "$source" "$scratch/out" 2>&1)
    [[ $? == 2 && $output == *"$source holds none of actions/, "*" art/, "*"system-files.json"* &&
        $output == *"usage: assetc"* ]] || fail "the source $source gave: $output"
    [[ ! -e $scratch/out && ! -e $scratch/out.ledger ]] || fail "the refused source $source wrote a build"
    rm -rf "$scratch/out" "$scratch/out.ledger"
done
output=$("$assetc" "$scratch/etc" "$scratch/out" extra 2>&1)
[[ $? == 2 && $output == "usage: assetc"* ]] || fail "a third word gave: $output"

echo hello >"$scratch/small/files/note.txt"
output=$("$assetc" "$scratch/small" "$scratch/out" 2>&1)
[[ $? == 0 && $(cat "$scratch/out/note.txt") == hello ]] || fail "a source of files/ alone gave: $output"
exit "$failures"
