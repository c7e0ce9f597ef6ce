#!/usr/bin/env bash
# Builds Quorvex and plays it: a window when there is a display, a headless demo otherwise.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

BUILD_DIR=${QV_RUN_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target quorvex

GAME="$BUILD_DIR/bin/quorvex"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$GAME" "$@"
fi

OUT=${QV_DEMO_DIR:-demo}
mkdir -p "$OUT"
echo "run: no display; playing the headless demo into $OUT/"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
"$GAME" --headless --seed 7 --seconds 20 --script assets/scripts/start.txt \
  --output "$OUT" --report "$OUT/report.json" "$@"
echo "run: demo finished; report and screenshots in $OUT/"
