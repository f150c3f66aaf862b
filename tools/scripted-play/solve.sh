#!/usr/bin/env bash
# Plays the game from the shell: starts a puzzle with start-puzzle.txt, then solves it by reading
# piece and cell points from state files with jq and sending drags through a named pipe.
#   tools/scripted-play/solve.sh build/release/quorvane-jigsaw [game options, e.g. --headless]
# Exits 0 when the final state reads solved.
set -euo pipefail
game=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/script"
"$game" "$@" --script "$work/script" --state "$work/final.json" &
pid=$!
exec 3>"$work/script"
cat "$here/start-puzzle.txt" >&3

# Asks for the state and waits until the game has written it (it appears whole, by a rename).
state() {
    rm -f "$work/state.json"
    echo "state $work/state.json" >&3
    until [ -f "$work/state.json" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "the game ended early" >&2; exit 1; }
        sleep 0.02
    done
}

state
for _ in $(seq 100); do
    jq -e '.puzzle.solved' "$work/state.json" >/dev/null && break
    # A loose piece goes from its centre to its cell's centre.
    move=$(jq -r 'first(.puzzle.pieces[] | select(.where == "board")
                  | "drag \(.centre[0]) \(.centre[1]) \(.target[0]) \(.target[1]) 6") // empty' "$work/state.json")
    if [ -z "$move" ]; then
        # None loose: pull a tray piece that is in view straight up out of the strip (a sideways
        # drag would scroll the strip).
        move=$(jq -r '.window.width as $w | first(.puzzle.pieces[]
                      | select(.where == "tray" and .centre[0] > 0 and .centre[0] < $w)
                      | "drag \(.centre[0]) \(.centre[1]) \(.centre[0]) \(.centre[1] - 150) 6") // empty' \
               "$work/state.json")
    fi
    [ -n "$move" ] || { echo "nothing left to move, yet not solved" >&2; exit 1; }
    printf '%s\nwait 2\n' "$move" >&3
    state
done
echo "wait 1s" >&3
echo quit >&3
exec 3>&-
wait "$pid"
jq -e '.puzzle.solved' "$work/final.json" >/dev/null && echo "solved: $(jq -c .puzzle.record "$work/final.json")"
