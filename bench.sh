#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them, reporting medians over repetitions.
# Arguments go to every benchmark executable (for example --benchmark_filter=Restart).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DJIGSAW_TESTS=OFF -DJIGSAW_BENCH=ON >/dev/null
cmake --build build/bench
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo "cores: $(nproc)"
for b in build/bench/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
