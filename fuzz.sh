#!/usr/bin/env bash
# Builds every fuzz target (fuzz/targets/<Name>Fuzz.cpp) with clang and libFuzzer, runs each for
# the given number of seconds (default 60) from its seeds in fuzz/corpus/<Name>/, and reports the
# executions and what was found. New inputs the fuzzer keeps stay in build/fuzz/corpus/<Name>/;
# crashing inputs land in build/fuzz/findings/<Name>/: fix the fault, then copy the input into
# fuzz/corpus/<Name>/ so that ./test.sh replays it from then on. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"
./scripts/install-deps.sh --fuzz
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DJIGSAW_FUZZ=ON -DJIGSAW_TESTS=OFF >/dev/null
cmake --build build/fuzz --target fuzz_targets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
targets=()
for source in fuzz/targets/*Fuzz.cpp; do
  name=$(basename "$source" Fuzz.cpp)
  targets+=("$name")
  mkdir -p "build/fuzz/corpus/$name" "build/fuzz/findings/$name"
done

# The targets share the machine: half its cores at most, one target a core.
jobs=$(( $(nproc) / 2 )); [ "$jobs" -ge 1 ] || jobs=1
run() {
  local name=$1
  "build/fuzz/fuzz/${name}Fuzz" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/findings/$name/" "build/fuzz/corpus/$name" "fuzz/corpus/$name" \
    >"build/fuzz/$name.log" 2>&1 || true
}
running=0
for name in "${targets[@]}"; do
  run "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

status=0
printf '%-18s %14s %10s  %s\n' target executions "per s" findings
for name in "${targets[@]}"; do
  log="build/fuzz/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  findings=$(find "build/fuzz/findings/$name" -type f | wc -l)
  if [ -z "$runs" ] || [ "$findings" -gt 0 ]; then status=1; fi
  printf '%-18s %14s %10s  %s\n' "$name" "${runs:-none}" "${rate:--}" \
    "$([ "$findings" -gt 0 ] && echo "$findings in build/fuzz/findings/$name (see $log)" || echo "-")"
done
exit $status
