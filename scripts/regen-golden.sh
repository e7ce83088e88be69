#!/usr/bin/env bash
# Rewrites the golden match reports (tests/app/autoplay/golden/*.json) from today's game, building the release
# preset first when needed: scripts/regen-golden.sh. Works from any folder; review and commit the diff it shows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --target test_autoplay_golden -j "${ARENA_BUILD_JOBS:-4}"
ARENA_REGEN_GOLDEN=1 build/release/tests/app/autoplay/golden/test_autoplay_golden --gtest_filter='Golden/*' \
    --gtest_brief=1
# A case that was dropped leaves its file behind; the test suite names it.
git --no-pager diff --stat -- tests/app/autoplay/golden || true
git status --short -- tests/app/autoplay/golden || true
