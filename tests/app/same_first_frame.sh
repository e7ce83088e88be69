#!/usr/bin/env bash
# The same match frame, pixel for pixel, whether the game starts from the project root, from another folder, or
# installed into a fresh prefix and started from there; none of the runs may log an asset or setting it could not
# open. Exits 77 (skipped) without xvfb-run.
# usage: same_first_frame.sh ARENA BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
arena=$(realpath "$1")
build=$(realpath "$2")
source=$(realpath "$3")
work=$4
# The display's GL and D-Bus libraries keep allocations to the end under the sanitizers; the window tests ignore
# them too.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: no xvfb-run for a window" >&2
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/elsewhere"
cmake --install "$build" --prefix "$work/prefix" >/dev/null

# shot NAME PROGRAM FOLDER: a screenshot of the first match seconds, started from FOLDER on a fresh data folder.
shot() {
    local name=$1 program=$2 folder=$3
    (cd "$folder" && xvfb-run -a -s "-screen 0 1280x720x24" "$program" --size 360x640 --level 0 --after 6 \
        --screenshot "$work/$name.png" --data-dir "$work/data-$name" >"$work/$name.log" 2>&1) || {
        echo "the run '$name' failed:" >&2
        cat "$work/$name.log" >&2
        exit 1
    }
    if grep -E "cannot be opened|can not be read|default settings|defaults are used|\[ERROR\]" "$work/$name.log"; then
        echo "the run '$name' logged an asset or setting it could not open" >&2
        exit 1
    fi
}
shot root "$arena" "$source"
shot elsewhere "$arena" "$work/elsewhere"
shot installed "$work/prefix/bin/arena" "$work/elsewhere"
grep -q "Assets in '$work/prefix/share/arena'." "$work/installed.log" || {
    echo "the installed run did not read the installed assets" >&2
    exit 1
}
for name in elsewhere installed; do
    if ! cmp -s "$work/root.png" "$work/$name.png"; then
        echo "the first frame of the run '$name' differs from the one started from the project root" >&2
        exit 1
    fi
done
rm -rf "$work"
echo "the same first frame from the project root, another folder and an installed prefix"
