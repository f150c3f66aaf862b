#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJIGSAW_TESTS=OFF >/dev/null
# The game brings its generated pictures and sounds; the demo program and our API server (see the
# README) are built beside it.
cmake --build build/release --target quorvane-jigsaw jigsaw-render-demo jigsaw-api-server
exec ./build/release/quorvane-jigsaw "$@"
