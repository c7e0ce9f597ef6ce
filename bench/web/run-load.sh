#!/usr/bin/env bash
# Measures quorvex-service under load on this machine, over loopback only: a release build, then the same load
# against SQLite and against a throwaway PostgreSQL cluster. Extra arguments go to quorvex-load.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${QV_BENCH_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "${QV_JOBS:-6}" --target quorvex-service quorvex-load >/dev/null

source scripts/test-services.sh
QV_SERVICES_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qv-load.XXXXXX")
chmod 755 "$QV_SERVICES_DIR"
trap qv_stop_test_services EXIT

run_load() {
  qv_start_web_service "$BUILD_DIR/bin/quorvex-service" "$1"
  "$BUILD_DIR/bench/quorvex-load" --url "$QV_TEST_SERVICE_URL" "${@:2}"
  kill -TERM "$QV_SERVICE_PID" && wait "$QV_SERVICE_PID" || true
  QV_SERVICE_PID=
}

echo "== SQLite"
run_load "$QV_SERVICES_DIR/load.db" "$@"
qv_start_postgres
echo "== PostgreSQL"
run_load "$QV_TEST_POSTGRES" "$@"
