#!/usr/bin/env bash
# ./check and ./play refuse words after their request with the usage, before they install, build or run anything.
# Takes the top of the tree. They run from a copy whose cmake, compilers and package tools only note that they ran.
set -u
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
mkdir -p "$tree"/{scripts,host/desktop,build/bin,engine,Classes,tools,tests} "$scratch/bin"
cp "$top/check" "$top/play" "$top/packages.txt" "$tree/"
cp "$top/scripts/common.sh" "$tree/scripts/"
cp "$top/host/desktop/usage.txt" "$tree/host/desktop/"
# Each stand-in notes its name and its first argument; dpkg-query also says that the package is there.
for tool in cmake ctest clang-format apt-get dpkg-query sudo "$tree/build/bin/tarnaby"; do
    [[ $tool == */* ]] || tool=$scratch/bin/$tool
    printf '#!/bin/sh\necho "${0##*/} $1" >>"%s"\n' "$scratch/ran" >"$tool"
    chmod +x "$tool"
done
echo 'echo "install ok installed"' >>"$scratch/bin/dpkg-query"
export PATH=$scratch/bin:$PATH TARNABY_JOBS=1
failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

# run COMMAND [ARGUMENT...]: sets output, status and ran (the stand-ins that ran, and their first arguments).
run() {
    rm -f "$scratch/ran"
    output=$("$tree/$@" 2>&1)
    status=$?
    ran=$(sort -u "$scratch/ran" 2>/dev/null | tr '\n' ' ')
}

for words in "format now" "test extra" "--help extra" "sanitize -h"; do
    run check $words
    [[ $status == 2 && $output == *"usage: ./check"* && -z $ran ]] || fail "./check $words gave $status, ran '$ran': $output"
done
for words in "--version extra" "--build-only extra" "--help extra" "--size 100x100 --version" "-h --help"; do
    run play $words
    [[ $status == 2 && $output == *"takes no other words"*"usage: tarnaby"*"--build-only"* && -z $ran ]] ||
        fail "./play $words gave $status, ran '$ran': $output"
done

run check --help
[[ $status == 0 && $output == *"  test "* && -z $ran ]] || fail "./check --help gave: $output"
run check format
[[ $status == 0 && $ran == *"clang-format -i"* ]] || fail "./check format gave $status, ran: $ran"
run play --version
[[ $status == 0 && $ran == *"cmake --build"*"tarnaby --version"* ]] || fail "./play --version gave $status, ran: $ran"
exit "$failures"
