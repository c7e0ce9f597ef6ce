#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one, or all: scripts/fuzz.sh [TARGET|all] [SECONDS].
# TARGET is scene, prefab, script, image, recording, datafile or rooms. New inputs go to build/fuzz/corpus/TARGET, crashes to
# build/fuzz/crashes/TARGET; the seeds in tests/fuzz/TARGET are only read.
# datafile reads a settings, catalog or text file: the first byte of an input picks which.
set -euo pipefail
cd "$(dirname "$0")/.."

TARGET=${1:-all}
SECONDS_EACH=${2:-60}
BUILD_DIR=${QV_FUZZ_BUILD_DIR:-build/fuzz}
JOBS=${QV_JOBS:-$(nproc)}
TARGETS=(scene prefab script image recording datafile rooms)
[[ $TARGET == all ]] || TARGETS=("$TARGET")

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON \
    -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target "${TARGETS[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
for name in "${TARGETS[@]}"; do
    corpus="$BUILD_DIR/corpus/$name" crashes="$BUILD_DIR/crashes/$name/"
    mkdir -p "$corpus" "$crashes"
    echo "fuzz_$name: ${SECONDS_EACH} s"
    log="$BUILD_DIR/fuzz_$name.log"
    if ! "$BUILD_DIR/tests/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes" "$corpus" "tests/fuzz/$name" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz_$name found a fault; the input that shows it is in $crashes" >&2
        exit 1
    fi
    grep -E "^stat::(number_of_executed_units|new_units_added)" "$log" | tr '\n' ' ' && echo
done
