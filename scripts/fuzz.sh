#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for FUZZ_SECONDS (default 20) from its seeds.
# A finding stops the script with the fuzzer's report; the input that caused it is kept in
# the fuzz build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-20}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" -j"$(nproc)" | grep -v -E '^\[[0-9]+/[0-9]+\]' || true
test "${PIPESTATUS[0]}" -eq 0
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "$build"/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "$work/$name"
  seeds="$root/fuzz/seeds/${name%_fuzz}"
  [ -d "$seeds" ] && cp "$seeds"/* "$work/$name"/ 2>/dev/null || true
  echo "Fuzzing $name for ${seconds}s"
  (cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
     -artifact_prefix="$build/$name-" "$work/$name" 2>"$work/$name.log") || {
    tail -40 "$work/$name.log"
    exit 1
  }
  grep -E '^(Done|#[0-9]+.*DONE)' "$work/$name.log" | tail -1 || true
done
