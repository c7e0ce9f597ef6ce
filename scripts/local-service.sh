# Sourced: starts quorvex-service on a free loopback port and stops it again.
#   qv_service_start BINARY DATABASE STATE_DIR [FLAG...]  exports QV_SERVICE_URL (ending in "/") once it listens;
#                                                          its log is STATE_DIR/service.log
#   qv_service_stop                                        SIGTERM, then waits for it to finish its requests

qv_service_start() {
  local binary=$1 database=$2 state_dir=$3
  shift 3
  local port_file="$state_dir/service.port"
  mkdir -p "$state_dir"
  rm -f "$port_file"
  "$binary" --address 127.0.0.1 --port 0 --port-file "$port_file" --database "$database" "$@" \
    >"$state_dir/service.log" 2>&1 &
  QV_SERVICE_PID=$!
  for _ in $(seq 600); do
    if [ -s "$port_file" ]; then
      export QV_SERVICE_URL="http://127.0.0.1:$(cat "$port_file")/"
      return 0
    fi
    kill -0 "$QV_SERVICE_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "quorvex-service did not start; its log ($state_dir/service.log):" >&2
  cat "$state_dir/service.log" >&2
  qv_service_stop
  return 1
}

qv_service_stop() {
  if [ -n "${QV_SERVICE_PID:-}" ]; then
    kill -TERM "$QV_SERVICE_PID" 2>/dev/null || true
    wait "$QV_SERVICE_PID" 2>/dev/null || true
    QV_SERVICE_PID=
  fi
}
