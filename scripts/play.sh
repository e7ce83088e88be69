#!/usr/bin/env bash
# Builds and plays the game: in a window when there is a display, else a headless autoplay demo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh release >&2
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/src/app/arena "$@"
fi
exec ./build/release/src/app/arena --headless --autoplay --matches 3 "$@"
