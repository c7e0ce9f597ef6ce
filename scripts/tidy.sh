#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) on the C++ files a change touches: scripts/tidy.sh [BASE] [BUILD_DIR].
# The change is BASE..HEAD plus what is not committed yet; BASE defaults to HEAD's parent. A header is checked
# through the source file of the same name; the layer probes (tests/layers), made not to build, are left out.
# Needs the build directory's compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")/.."

BASE=${1:-HEAD~1}
BUILD_DIR=${2:-${QV_TEST_BUILD_DIR:-build/asan}}
JOBS=${QV_JOBS:-$(nproc)}
[[ -f "$BUILD_DIR/compile_commands.json" ]] || { echo "tidy: no $BUILD_DIR/compile_commands.json; build first" >&2; exit 2; }
git rev-parse --verify -q "$BASE^{commit}" >/dev/null || { echo "tidy: no commit '$BASE' to compare with; nothing checked"; exit 0; }

mapfile -t changed < <({ git diff --name-only --diff-filter=d "$BASE" HEAD; git diff --name-only --diff-filter=d HEAD; } |
    grep -E '^(src|services|tests|bench)/.*\.(cpp|h)$' | grep -v '^tests/layers/' | sort -u)
sources=()
for file in "${changed[@]}"; do
    source=${file%.h}
    source=${source%.cpp}.cpp
    [[ -f $source ]] && grep -q "\"file\": \"$PWD/$source\"" "$BUILD_DIR/compile_commands.json" && sources+=("$PWD/$source")
done
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u | sed '/^$/d')
if [[ ${#sources[@]} -eq 0 ]]; then
    echo "tidy: no C++ source touched since $BASE"
    exit 0
fi
echo "tidy: ${#sources[@]} files touched since $BASE"
run-clang-tidy -quiet -p "$BUILD_DIR" -j "$JOBS" "${sources[@]/%/\$}" >"$BUILD_DIR/tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$BUILD_DIR/tidy.log" | sort -u >&2
    echo "tidy: findings above (whole log in $BUILD_DIR/tidy.log)" >&2
    exit 1
}
