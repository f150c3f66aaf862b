#!/usr/bin/env bash
# Time from launch to the first frame shown in a window, and the CPU time used by then, as medians
# of RUNS starts (11 by default), each with a fresh data folder. DISPLAY must be set (an Xvfb will
# do). Several binaries are started in turns, so that a busy moment of the machine falls on each.
#   tools/perf/first-frame.sh BINARY[,BINARY...] [RUNS] [game options...]
set -euo pipefail
IFS=, read -r -a bins <<<"$1"
runs=${2:-11}
shift $(($# > 1 ? 2 : 1))
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
shim=$work/first-frame.so
cc -O2 -shared -fPIC -o "$shim" "$here/first-frame.c" -ldl
for _ in $(seq "$runs"); do
    for i in "${!bins[@]}"; do
        data=$(mktemp -d)
        FIRST_FRAME_T0_NS=$(date +%s%N) LD_PRELOAD=$shim "${bins[$i]}" --window 540x960 --data-dir "$data" "$@" \
            2>&1 >/dev/null | awk '/^first frame/ {print $3, $6}' >>"$work/times-$i"
        rm -rf "$data"
    done
done
median() { sort -n | awk '{v[NR] = $1} END {printf "%s", v[int((NR + 1) / 2)]}'; }
for i in "${!bins[@]}"; do
    printf '%s: first frame median %s ms (%s to %s), CPU median %s ms, of %d starts\n' "${bins[$i]}" \
        "$(cut -d' ' -f1 "$work/times-$i" | median)" "$(cut -d' ' -f1 "$work/times-$i" | sort -n | head -1)" \
        "$(cut -d' ' -f1 "$work/times-$i" | sort -n | tail -1)" "$(cut -d' ' -f2 "$work/times-$i" | median)" \
        "$(wc -l <"$work/times-$i")"
done
rm -rf "$work"
