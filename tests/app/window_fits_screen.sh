#!/usr/bin/env bash
# On a screen of the given size the game's own window (no --size) opens whole on it, portrait, at most 90 % of its
# height, as SDL reports it. Exits 77 (skipped) without xvfb-run.
# usage: window_fits_screen.sh ARENA WIDTHxHEIGHT WORK_DIR
set -euo pipefail
arena=$(realpath "$1")
screen=$2
work=$3
# The display's GL and D-Bus libraries keep allocations to the end under the sanitizers; the window tests ignore
# them too.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: no xvfb-run for a window" >&2
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
screen_w=${screen%x*}
screen_h=${screen#*x}
xvfb-run -a -s "-screen 0 ${screen}x24" "$arena" --quit-after 0.5 --data-dir "$work/data" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
}
line=$(grep -m1 -E "\] Window [0-9]+x[0-9]+ points at -?[0-9]+,-?[0-9]+" "$work/log") || {
    echo "no window was reported:" >&2
    cat "$work/log" >&2
    exit 1
}
read -r w h x y < <(echo "$line" | sed -E 's/.*Window ([0-9]+)x([0-9]+) points at (-?[0-9]+),(-?[0-9]+).*/\1 \2 \3 \4/')
echo "screen ${screen_w}x${screen_h}: window ${w}x${h} at ${x},${y}"
fail=0
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] || { echo "the window starts off the screen" >&2; fail=1; }
[ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] || { echo "the window runs off the screen" >&2; fail=1; }
[ $((h * 10)) -le $((screen_h * 9)) ] || { echo "the window is taller than 90 % of the screen" >&2; fail=1; }
[ "$w" -lt "$h" ] || { echo "the window is not portrait" >&2; fail=1; }
# Not a postage stamp: the layouts need most of the allowed height to stay legible.
[ $((h * 10)) -ge $((screen_h * 8)) ] || { echo "the window uses less than 80 % of the screen's height" >&2; fail=1; }
rm -rf "$work"
exit $fail
