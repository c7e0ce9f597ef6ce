#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

BUILD_DIR=${QV_TEST_BUILD_DIR:-build/asan}
JOBS=${QV_JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=ON -DQV_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# Real services for the tests that talk to them: quorvex-service on SQLite and a throwaway PostgreSQL cluster.
source scripts/test-services.sh
qv_start_test_services "$BUILD_DIR"

ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300

# Fuzz smoke test: each libFuzzer target a few seconds in its own clang build (scripts/fuzz.sh).
QV_FUZZ_BUILD_DIR=${QV_FUZZ_BUILD_DIR:-build/fuzz} QV_JOBS="$JOBS" ./scripts/fuzz.sh all 5
