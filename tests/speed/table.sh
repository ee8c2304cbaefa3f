#!/usr/bin/env bash
# Runs the benchmarks and prints each figure beside its target. Takes the folder of the programs; fails if one is missed.
set -euo pipefail
programs=$1
missed=0
export LC_ALL=C LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

line() {
    printf '| %-62s | %-13s | %10s | %-3s |\n' "$@"
}

# measure PROGRAM BENCHMARK [LAUNCHER...]: the rows that follow read its results. One that fails misses them all.
measure() {
    results=$("${@:3}" timeout --signal=KILL 600 "$programs/$1-bench" --benchmark_filter="^$2" \
        --benchmark_format=json) || results=
}

# row TITLE RELATION TARGET UNIT FIGURE: FIGURE is a jq filter of the list of runs.
row() {
    local title=$1 relation=$2 target=$3 unit=${4:+ $4} value met=yes
    value=$(jq ".benchmarks | $5 | numbers" <<<"$results") || value=
    if [[ -z $value || $(jq -n "$value $relation $target") == false ]]; then
        met=NO
        missed=1
    fi
    [[ -z $value ]] || value=$(jq -n "$value | if fabs >= 100 then round else (. * 100 | round) / 100 end")$unit
    line "$title" "$relation $target$unit" "${value:-failed}" "$met"
}

processor=$(lscpu | sed -n 's/^Model name: *//p' | head -n 1)
memory=$(awk '/^MemTotal/ { printf "%.0f", $2 / 1048576 }' /proc/meminfo)
echo "$processor, $(nproc) cores, $memory GiB; software GL at 720x1280; load $(cut -d ' ' -f 1 /proc/loadavg) at the start"
echo
line Figure Target Measured Met
line '' '' '' '' | tr ' ' -

measure engine-render movingSprites
row '10,000 moving sprites: draw calls' '<=' 2 '' 'map(.drawCalls) | max'
row '10,000 moving sprites: a frame against bare GL' '<=' 2 x 'map(.ratioToBare) | max'

measure vornCore-particle TenThousandParticlesToQuads
row '10,000 particles: a frame against a bare loop of the quads' '<=' 2.5 x '.[0].ratioToBare'
row '10,000 particles: allocations' '<=' 0 '' '.[0].allocations'

measure board-soak playEveryLevel
row 'Board without a display, 50 levels: against real time' '>=' 2000 x '.[0].timesRealTime'
measure board-allocation restingFrame
row 'Board without a display: allocations at rest' '<=' 0 '' '.[0].allocations'

measure board-view playLevel
row 'Board alone, worst test level: draw calls at rest' '<=' 15 '' 'map(.restingCalls) | max'
row 'Board alone, worst test level: draw calls at the peak' '<=' 80 '' 'map(.maxDrawCalls) | max'
row 'Board alone, worst test level: cpuMsP99' '<=' 2 ms 'map(.cpuMsP99) | max'

measure speed playEveryLevelTwice
row 'In play with the HUD, worst of 50: draw calls at rest' '<=' 25 '' '.[0].restingCalls'
row 'In play with the HUD, worst of 50: draw calls at the peak' '<=' 100 '' '.[0].maxDrawCalls'
row 'In play with the HUD, worst of 50: cpuMsP99' '<=' 2 ms '.[0].cpuMsP99'
row 'Nodes gained from the 50th level played to the 100th' '<=' 0 '' '.[0].nodeGrowth'
row 'Memory gained from the 50th level played to the 100th' '<=' 1 MiB '.[0].memoryGrowthMiB'

measure speed restingFrame
row 'A whole resting frame against bare GL, worst of 6 levels' '<=' 3 x '.[0].ratioToBare'

measure world_map scrollMap
row 'Scrolling the map: 1,000 levels against 50' '<=' 1.15 x '.[1].cpu_time / .[0].cpu_time'

measure speed launchAndMinimise xvfb-run -a -s '-screen 0 1024x1600x24'
row 'Launch to cover, in a window' '<' 1.5 s '.[0].launchSeconds'
row 'Minimised: share of one core, the sound thread included' '<' 2 % '.[0].minimisedCpuPercent'

measure speed session
row 'Peak memory over the cover, the map, levels and pop-ups' '<' 300 MiB '.[0].peakMiB'

exit $missed
