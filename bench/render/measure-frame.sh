#!/usr/bin/env bash
# The rendered frame of a real run on llvmpipe, pinned: five runs of bench_run_frame per line, each line's
# median and spread, with the machine's load average before the first run.
#   bench/render/measure-frame.sh BUILD_DIR CORES THREADS [FILTER]...
#   e.g. bench/render/measure-frame.sh build/release 2-5 "1 4" 'aa:0/shading:1'
# CORES is taskset's list; THREADS the llvmpipe thread counts to try (LP_NUM_THREADS).
set -euo pipefail

build=${1:?build directory}
cores=${2:?cores for taskset, e.g. 2-5}
threads=${3:?llvmpipe thread counts, e.g. "1 4"}
shift 3
filters=("$@")
[ ${#filters[@]} -gt 0 ] || filters=(".")
program="$build/bench/bench_run_frame"
[ -x "$program" ] || { echo "no $program: build the bench_run_frame target" >&2; exit 1; }
runs=5

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); cores $cores; $runs runs each"
for thread in $threads; do
  for filter in "${filters[@]}"; do
    figures=()
    for _ in $(seq $runs); do
      figures+=("$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LP_NUM_THREADS=$thread \
        taskset -c "$cores" "$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
        awk -F, '/^"BM_/ { print $3 }' | head -n 1)")
    done
    printf '%s\n' "${figures[@]}" | sort -g | awk -v t="$thread" -v f="$filter" '
      { v[NR] = $1 } END { printf "threads %s  %-28s median %.1f ms  [%.1f-%.1f]\n", t, f, v[int((NR + 1) / 2)], v[1], v[NR] }'
  done
done
