#!/usr/bin/env bash
# Measures quorvex-service under the game's mix (half score posts over 100,000 players, half country boards) at
# 16, 64 and 256 keep-alive connections, on SQLite and on a throwaway PostgreSQL cluster, over loopback: a
# release build, the service and its database pinned to some cores, the load driver to others. The machine may
# be shared, so its load average is printed beside the figures.
#   QV_SERVICE_CORES (default 0-3), QV_LOAD_CORES (default 4-7), QV_LOAD_SECONDS (default 5),
#   QV_LOAD_CLIENTS (default "16 64 256"); extra arguments go to quorvex-load.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${QV_BENCH_BUILD_DIR:-build/release}
SERVICE_CORES=${QV_SERVICE_CORES:-0-3}
LOAD_CORES=${QV_LOAD_CORES:-4-7}
SECONDS_EACH=${QV_LOAD_SECONDS:-5}
CLIENTS=${QV_LOAD_CLIENTS:-16 64 256}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "${QV_JOBS:-6}" --target quorvex-service quorvex-load >/dev/null

source scripts/test-services.sh
QV_SERVICES_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qv-load.XXXXXX")
chmod 755 "$QV_SERVICES_DIR"
trap qv_stop_test_services EXIT

# The service starts on its cores, so it sizes its socket threads to them.
printf '#!/bin/sh\nexec taskset -c %s %s "$@"\n' "$SERVICE_CORES" "$PWD/$BUILD_DIR/bin/quorvex-service" \
  >"$QV_SERVICES_DIR/pinned-service"
chmod +x "$QV_SERVICES_DIR/pinned-service"

load_average() { cut -d' ' -f1-3 /proc/loadavg; }

# run_load NAME DATABASE: seeds once, then the mix at each connection count.
run_load() {
  echo "== $1 (service on cores $SERVICE_CORES, load on cores $LOAD_CORES, load average $(load_average))"
  qv_start_web_service "$QV_SERVICES_DIR/pinned-service" "$2" --max-connections-address 4096
  taskset -c "$LOAD_CORES" "$BUILD_DIR/bench/quorvex-load" --url "$QV_TEST_SERVICE_URL" --clients 64 --seconds 1 \
    --mix-only "${@:3}" | grep -E "^seed"
  for clients in $CLIENTS; do
    printf 'c%-4s load %s  ' "$clients" "$(load_average)"
    taskset -c "$LOAD_CORES" "$BUILD_DIR/bench/quorvex-load" --url "$QV_TEST_SERVICE_URL" --clients "$clients" \
      --seconds "$SECONDS_EACH" --skip-seed --mix-only "${@:3}" | grep -E "^game mix"
  done
  qv_service_stop
}

run_load SQLite "$QV_SERVICES_DIR/load.db" "$@"
qv_start_postgres
# Backends inherit the postmaster's cores.
taskset -a -p -c "$SERVICE_CORES" "$(head -1 "$QV_SERVICES_DIR/pg/data/postmaster.pid")" >/dev/null
run_load PostgreSQL "$QV_TEST_POSTGRES" "$@"
