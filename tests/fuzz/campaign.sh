#!/usr/bin/env bash
# campaign.sh TARGET: fuzzes one target, from the top of the tree, for a million inputs or ten minutes.
# Its corpus, its log and the input that it failed on stay in build/fuzz/runs/TARGET.
set -euo pipefail
target=$1
work=build/fuzz/runs/$target
mkdir -p "$work/corpus"

# Leaks are looked for once, at the end. The quarantine needs to outlast only one input.
if ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=4 UBSAN_OPTIONS=print_stacktrace=1 \
    build/fuzz/bin/fuzz --target="$target" --resources=build/Resources \
    -runs="${FUZZ_RUNS:-1000000}" -max_total_time="${FUZZ_SECONDS:-600}" -timeout=10 -malloc_limit_mb=512 \
    -detect_leaks=0 -entropic_scale_per_exec_time=1 -artifact_prefix="$work/" \
    "$work/corpus" "build/fuzz/seeds/$target" >"$work/log" 2>&1; then
    awk -v target="$target" '/^Done/ { printf "%-18s %8d inputs %4d s\n", target, $2, $5 }' "$work/log"
else
    echo "$target FAILED: see $work/log. Once it is mended, keep the input in tests/fuzz/findings/$target."
    exit 1
fi
