#!/usr/bin/env bash
# Builds the save-reader fuzz targets with clang's libFuzzer and runs each for a bounded time.
# usage: tools/fuzz/run.sh [SECONDS]     (skips quietly when clang or libFuzzer is missing)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-5}"
out=build/fuzz
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipped"; exit 0
fi
mkdir -p "$out"
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    | clang++ -x c++ - -fsanitize=fuzzer -o "$out/probe" >/dev/null 2>&1; then
  echo "fuzz: libFuzzer not available, skipped"; exit 0
fi
sources=(core/SaveFormat.cpp core/BinaryReader.cpp core/BinaryWriter.cpp core/MemoryStream.cpp
  core/XorStream.cpp core/Utf8.cpp tower/FloorSettings.cpp engine/Files.cpp tools/fuzz/SaveFormatFuzz.cpp)
flags=(-std=c++20 -O1 -g -I. -ffp-contract=off -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
for target in main tournament; do
  define=()
  if [ "$target" = tournament ]; then define=(-DFUZZ_TOURNAMENT); fi
  clang++ "${flags[@]}" "${define[@]}" "${sources[@]}" -o "$out/fuzz_$target"
  corpus="$out/corpus_$target"
  mkdir -p "$corpus"
  cp -n tools/fuzz/seeds/$target/* "$corpus/" 2>/dev/null || true
  echo "fuzz: $target for ${seconds}s"
  "$out/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 "$corpus" 2>"$out/fuzz_$target.log" \
    || { tail -40 "$out/fuzz_$target.log"; echo "fuzz: $target found a failure"; exit 1; }
  grep -E "^#[0-9]+.*DONE|Done [0-9]+ runs" "$out/fuzz_$target.log" | tail -1 || true
done
