#!/usr/bin/env bash
# Whole-game frame times under a scripted drag: cuts PICTURE into N x N pieces (--play), headless,
# pulls the first piece out of the tray and drags it round the board for 120 frames, and prints
# the medians of the drag's frames from --frame-times.
#   tools/perf/drag-frame-times.sh BINARY PICTURE N
set -euo pipefail
bin=$1
picture=$2
n=$3
work=$(mktemp -d)
{
    echo "wait 60"
    echo "press 51 887"
    for i in $(seq 1 10); do echo "move 51 $((887 - i * 20))"; done
    awk 'BEGIN { for (i = 0; i < 120; i++) printf "move %.0f %.0f\n", 270 + 180 * sin(i / 10), 450 + 150 * cos(i / 13) }'
    echo "release 270 450"
    echo "wait 10"
    echo "quit"
} >"$work/drag.txt"
"$bin" --headless --data-dir "$work/data" --play "$picture" --pieces "$n" --script "$work/drag.txt" \
    --frame-times "$work/times.txt"
# Frames 75 to 190 are the drag's (the first 60 build the puzzle and let it settle).
awk -v n="$n" '!/^#/ && $1 >= 75 && $1 <= 190 {u[++k] = $2; d[k] = $3; p[k] = $4; t[k] = $2 + $3 + $4}
    function median(a, m,   i, j, x) { for (i = 2; i <= m; i++) { x = a[i]; for (j = i - 1; j > 0 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x } return a[int((m + 1) / 2)] }
    END { printf "%dx%d: %d drag frames, medians: update %.2f draw %.2f present %.2f total %.2f ms\n", n, n, k, median(u, k), median(d, k), median(p, k), median(t, k) }' \
    "$work/times.txt"
rm -rf "$work"
