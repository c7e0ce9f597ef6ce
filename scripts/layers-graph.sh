#!/usr/bin/env bash
# Draws the game's modules and what each depends on, from the build's own graph: docs/layers.png.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build/graph}
cmake -S . -B "$BUILD_DIR" -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF --graphviz="$BUILD_DIR/graph/modules.dot" >/dev/null
# The legend goes: the picture needs none, and tred keeps only the edges that are not implied by others.
sed '/subgraph clusterLegend/,/^}/d' "$BUILD_DIR/graph/modules.dot" > "$BUILD_DIR/graph/layers.dot"
tred "$BUILD_DIR/graph/layers.dot" | dot -Grankdir=BT -Gnodesep=0.25 -Granksep=0.35 -Nfontname=Helvetica -Tpng -o docs/layers.png
echo "docs/layers.png"
