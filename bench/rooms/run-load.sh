#!/usr/bin/env bash
# Measures one quorvex-rooms node on this machine, over loopback: a release build, a fresh node without rate
# limits (the saturation phase sends as fast as the node relays), then quorvex-rooms-load. Extra arguments go
# to quorvex-rooms-load (--races N, --threads N, --seconds N, ...).
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${QV_BENCH_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "${QV_JOBS:-6}" --target quorvex-rooms quorvex-rooms-load >/dev/null

source scripts/test-services.sh
QV_SERVICES_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qv-rooms-load.XXXXXX")
trap qv_stop_test_services EXIT
qv_start_rooms_node "$BUILD_DIR/bin/quorvex-rooms" load --max-peers 4095 --rate-messages 0 --rate-bytes 0
# The node's one thread is the core measured.
"$BUILD_DIR/bench/quorvex-rooms-load" --address "$QV_ROOMS_NODE" "$@"
