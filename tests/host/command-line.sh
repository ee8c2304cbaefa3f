#!/usr/bin/env bash
# Every way of failing to start gives one clear line and a non-zero exit. Takes the path of the program.
set -u
tarnaby=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch
failures=0

# expect STATUS TEXT [ARGUMENT...]
expect() {
    local status=$1 text=$2 output
    shift 2
    output=$("$tarnaby" "$@" 2>&1)
    if [[ $? != "$status" || $output != *"$text"* || ($status != 0 && $output == *$'\n'*) ]]; then
        echo "tarnaby $*: expected status $status and '$text', got: $output"
        failures=$((failures + 1))
    fi
}

expect 0 --save-dir --help
expect 0 "tarnaby 1." --version
expect 1 "unknown option '--bogus'" --bogus
for request in --help -h --version; do
    expect 1 "$request takes no other words" "$request" extra
    expect 1 "$request takes no other words" --size 100x100 "$request"
done
expect 1 "--assets needs a value" --assets
for size in 100 100x x100 0x100 100x100x100 -100x100 99999999999x100; do
    expect 1 "not '$size'" --size "$size"
done
expect 1 "no asset folder at $scratch/absent" --assets "$scratch/absent"
expect 1 "--report-url wants an address that begins with http:// or https://, not 'ftp://example.org'" \
    --report-url ftp://example.org
expect 1 "no display" --assets "$scratch"
expect 1 "no display" --assets "$scratch" --report-url HTTPS://example.org:8443/tarnaby/
expect 1 "no display" --assets "$scratch" --save-dir "$scratch/mistyped/saves"
# A game that has not started keeps nothing.
for folder in "$scratch/tarnaby" "$scratch/mistyped"; do
    if [[ -e $folder ]]; then
        echo "a game that could not start made $folder"
        failures=$((failures + 1))
    fi
done
# The D-Bus library leaks when SDL gives up on a display.
ASAN_OPTIONS=detect_leaks=0 DISPLAY=:9999 expect 1 "cannot open the display" --assets "$scratch"
exit "$failures"
