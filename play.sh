#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DJIGSAW_TESTS=OFF >/dev/null
# The generated pictures and sounds, and our API server (see the README), come with the game.
cmake --build build/release --target quorvane-jigsaw media jigsaw-api-server
exec ./build/release/quorvane-jigsaw "$@"
