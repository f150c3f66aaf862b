#!/usr/bin/env bash
# Time from launch to the first frame shown in a window, as the median of RUNS starts (11 by
# default), each with a fresh data folder. DISPLAY must be set (an Xvfb will do).
#   tools/perf/first-frame.sh BINARY [RUNS] [game options...]
set -euo pipefail
bin=$1
runs=${2:-11}
shift $(($# > 1 ? 2 : 1))
here=$(cd "$(dirname "$0")" && pwd)
shim=$(mktemp -d)/first-frame.so
cc -O2 -shared -fPIC -o "$shim" "$here/first-frame.c" -ldl
for _ in $(seq "$runs"); do
    data=$(mktemp -d)
    FIRST_FRAME_T0_NS=$(date +%s%N) LD_PRELOAD=$shim "$bin" --window 540x960 --data-dir "$data" "$@" 2>&1 >/dev/null |
        awk '/^first frame/ {print $3}'
    rm -rf "$data"
done | sort -n | awk '{v[NR] = $1} END {printf "first frame: median %s ms of %d starts (%s to %s)\n", v[int((NR + 1) / 2)], NR, v[1], v[NR]}'
rm -rf "$(dirname "$shim")"
