#!/usr/bin/env bash
# The share of a core a still window takes: starts the game in a window (DISPLAY must be set, for
# example to an Xvfb), lets it settle, and reads its CPU time from /proc over 10 seconds.
#   tools/perf/still-cpu.sh BINARY [game options...]     (SETTLE=seconds, 6 by default)
set -euo pipefail
bin=$1
shift
data=$(mktemp -d)
"$bin" --window 540x960 --data-dir "$data" "$@" >/dev/null 2>&1 &
pid=$!
sleep "${SETTLE:-6}"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
a=$(ticks)
sleep 10
b=$(ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -rf "$data"
awk -v a="$a" -v b="$b" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f %% of a core\n", (b - a) * 100 / hz / 10 }'
