#!/usr/bin/env bash
# A test program finds its temporary folder as mktemp does: in TMPDIR, relative or not, and in /tmp when that is empty;
# one that does not exist stops it with a line that names TMPDIR. Takes a test program whose cases read files from
# temporary folders, and a filter of its cases.
set -u
program=$(readlink -f "$1") filter=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir relative
failures=0

# expect STATUS TEXT TMPDIR: the program ends with STATUS, and its output holds TEXT and leaves nothing behind.
expect() {
    local status=$1 text=$2 output
    output=$(TMPDIR=$3 "$program" --gtest_filter="$filter" 2>&1)
    if [[ $? != "$status" || $output != *"$text"* || $output == *behind* ]]; then
        echo "with TMPDIR='$3': expected status $status and '$text', got: $output"
        failures=$((failures + 1))
    fi
}

expect 0 PASSED relative
expect 0 PASSED ""
expect 1 "cannot make a temporary folder in $scratch/absent (TMPDIR): No such file or directory" "$scratch/absent"
if [[ -n $(ls -A relative) ]]; then
    echo "left in the relative folder: $(ls -A relative)"
    failures=$((failures + 1))
fi
exit "$failures"
