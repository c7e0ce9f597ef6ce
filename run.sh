#!/usr/bin/env bash
# Builds Quorvex and plays it: a window when there is a display, a headless demo otherwise. A local
# quorvex-service on a free loopback port serves the game's boards, missions and challenges while it runs.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

BUILD_DIR=${QV_RUN_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target quorvex quorvex-service quorvex-rooms

GAME="$BUILD_DIR/bin/quorvex"
OUT=${QV_DEMO_DIR:-demo}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  DATA_DIR=${XDG_DATA_HOME:-$HOME/.local/share}/quorvex
else
  DATA_DIR=$OUT
fi

# A service named by QV_SERVICE_URL is used as it is; otherwise one of our own, on SQLite beside the player's store.
source scripts/local-service.sh
qv_rooms_stop() {
  if [ -n "${QV_ROOMS_PID:-}" ]; then kill -TERM "$QV_ROOMS_PID" 2>/dev/null || true; wait "$QV_ROOMS_PID" 2>/dev/null || true; fi
}
trap 'qv_service_stop; qv_rooms_stop' EXIT
if [ -z "${QV_SERVICE_URL:-}" ]; then
  qv_service_start "$BUILD_DIR/bin/quorvex-service" "$DATA_DIR/service.db" "$DATA_DIR" \
    --tasks assets/service/missions.json --allow-password-grant
  echo "run: quorvex-service at $QV_SERVICE_URL (log: $DATA_DIR/service.log)"
fi
# A room service named by QV_ROOMS is used as it is; otherwise a node of our own on the port the settings name
# (7355), so a second copy of the game started by hand races this one.
if [ -z "${QV_ROOMS:-}" ]; then
  mkdir -p "$DATA_DIR"
  "$BUILD_DIR/bin/quorvex-rooms" --address 127.0.0.1 --port 7355 >"$DATA_DIR/rooms.log" 2>&1 &
  QV_ROOMS_PID=$!
  export QV_ROOMS=127.0.0.1:7355
  echo "run: quorvex-rooms at $QV_ROOMS (log: $DATA_DIR/rooms.log)"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$GAME" "$@"
  exit
fi

mkdir -p "$OUT"
echo "run: no display; the bot plays a new player's first session, tutorial first, into $OUT/"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
"$GAME" --headless --autoplay --seed 7 --script assets/scripts/autoplay.txt \
  --output "$OUT" --report "$OUT/report.json" "$@"
echo "run: demo finished; report and screenshots in $OUT/"
