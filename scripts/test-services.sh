# Sourced by test.sh: starts the real services that some tests talk to and stops them on exit, whatever happens.
#   QV_TEST_SERVICE_URL  quorvex-service on SQLite, on a free loopback port (base address ending in "/")
#   QV_TEST_POSTGRES     a throwaway PostgreSQL cluster in a temporary folder, on a free loopback port
#   QV_TEST_ROOMS_ADDRESS  a quorvex-rooms node alone (host:port, UDP)
#   QV_TEST_REDIS_URL      a throwaway redis-server, and QV_TEST_ROOMS_NODES: two quorvex-rooms nodes sharing it
#                          (host:port,host:port)

source "$(dirname "${BASH_SOURCE[0]}")/local-service.sh"

qv_free_port() {
  local port
  for _ in $(seq 200); do
    port=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return 0; fi
  done
  echo "no free port found" >&2
  return 1
}

qv_stop_test_services() {
  qv_service_stop
  local pid
  for pid in ${QV_ROOMS_PIDS:-}; do kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  if [ -n "${QV_REDIS_PID:-}" ]; then kill -TERM "$QV_REDIS_PID" 2>/dev/null || true; wait "$QV_REDIS_PID" 2>/dev/null || true; fi
  if [ -n "${QV_PG_CTL:-}" ]; then "${QV_PG_AS[@]}" "$QV_PG_CTL" -D "$QV_SERVICES_DIR/pg/data" -m immediate stop >/dev/null 2>&1 || true; fi
  if [ -n "${QV_SERVICES_DIR:-}" ]; then rm -rf "$QV_SERVICES_DIR"; fi
}

qv_start_postgres() {
  local bin port
  bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin -type d | sort -V | tail -1)
  [ -x "$bin/initdb" ] || { echo "test services: PostgreSQL's initdb not found" >&2; return 1; }
  QV_PG_AS=()
  mkdir -p "$QV_SERVICES_DIR/pg"
  # initdb refuses to run as root: the cluster belongs to the postgres user then.
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$QV_SERVICES_DIR/pg"
    QV_PG_AS=(runuser -u postgres --)
  fi
  "${QV_PG_AS[@]}" "$bin/initdb" -D "$QV_SERVICES_DIR/pg/data" -U postgres --auth=trust -E UTF8 --no-sync \
    >"$QV_SERVICES_DIR/pg/initdb.log" 2>&1 || { cat "$QV_SERVICES_DIR/pg/initdb.log" >&2; return 1; }
  port=$(qv_free_port)
  QV_PG_CTL="$bin/pg_ctl"
  "${QV_PG_AS[@]}" "$QV_PG_CTL" -D "$QV_SERVICES_DIR/pg/data" -l "$QV_SERVICES_DIR/pg/server.log" -w -t 60 \
    -o "-p $port -k $QV_SERVICES_DIR/pg -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" \
    start >/dev/null || { cat "$QV_SERVICES_DIR/pg/server.log" >&2; return 1; }
  export QV_TEST_POSTGRES="host=127.0.0.1 port=$port user=postgres dbname=postgres"
}

# qv_start_web_service BINARY [DATABASE]: SQLite in the temporary folder unless a database is given.
# No rate limits here: the hostile-input suite sends thousands of forms from one address; the limits have
# their own tests.
qv_start_web_service() {
  qv_service_start "$1" "${2:-$QV_SERVICES_DIR/service.db}" "$QV_SERVICES_DIR" --rate-address 0 --rate-player 0
  export QV_TEST_SERVICE_URL=$QV_SERVICE_URL
  unset QV_SERVICE_URL
}

# qv_start_rooms_node BINARY NAME [FLAG...]: sets QV_ROOMS_NODE to host:port once the node listens; its log is
# NAME.log.
qv_start_rooms_node() {
  local binary=$1 name=$2
  shift 2
  local port_file="$QV_SERVICES_DIR/$name.port"
  "$binary" --address 127.0.0.1 --port 0 --port-file "$port_file" "$@" >"$QV_SERVICES_DIR/$name.log" 2>&1 &
  QV_ROOMS_PIDS="${QV_ROOMS_PIDS:-} $!"
  for _ in $(seq 600); do
    if [ -s "$port_file" ]; then QV_ROOMS_NODE="127.0.0.1:$(cat "$port_file")"; return 0; fi
    sleep 0.1
  done
  echo "quorvex-rooms ($name) did not start:" >&2
  cat "$QV_SERVICES_DIR/$name.log" >&2
  return 1
}

qv_start_redis() {
  local port
  port=$(qv_free_port)
  redis-server --port "$port" --bind 127.0.0.1 --save "" --appendonly no --loglevel warning \
    >"$QV_SERVICES_DIR/redis.log" 2>&1 &
  QV_REDIS_PID=$!
  for _ in $(seq 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then export QV_TEST_REDIS_URL="redis://127.0.0.1:$port"; return 0; fi
    sleep 0.1
  done
  echo "redis-server did not start:" >&2
  cat "$QV_SERVICES_DIR/redis.log" >&2
  return 1
}

qv_start_room_services() {
  local binary=$1/bin/quorvex-rooms first
  qv_start_rooms_node "$binary" rooms
  export QV_TEST_ROOMS_ADDRESS=$QV_ROOMS_NODE
  qv_start_redis
  qv_start_rooms_node "$binary" rooms-east --redis "$QV_TEST_REDIS_URL"
  first=$QV_ROOMS_NODE
  qv_start_rooms_node "$binary" rooms-west --redis "$QV_TEST_REDIS_URL"
  export QV_TEST_ROOMS_NODES="$first,$QV_ROOMS_NODE"
}

qv_start_test_services() {
  QV_SERVICES_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qv-services.XXXXXX")
  chmod 755 "$QV_SERVICES_DIR"
  trap qv_stop_test_services EXIT
  qv_start_postgres
  qv_start_web_service "$1/bin/quorvex-service"
  qv_start_room_services "$1"
}
