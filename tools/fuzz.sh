#!/usr/bin/env bash
# Fuzz: builds the fuzz targets with clang and libFuzzer (preset fuzz, address + undefined sanitizers) and runs
# each for a bounded time from its seed corpus in tests/fuzz/corpus. New inputs go to a scratch folder, never into
# the tree. Any crash, sanitizer finding, leak or time-out fails; the input that did it is kept and named.
#
#   tools/fuzz.sh [SECONDS per target, default 25] [TARGET...]
set -u

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-25}"
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(table_reader record_reader config_reader sdk_message)
JOBS="${FUZZ_BUILD_JOBS:-$(nproc)}"

cd "$ROOT"
if ! command -v clang++ > /dev/null; then
    echo "fuzz: clang++ is missing (scripts/bootstrap.sh installs it)" >&2
    exit 2
fi
cmake --preset fuzz > /dev/null || exit 2
cmake --build --preset fuzz -j "$JOBS" > /dev/null || { cmake --build --preset fuzz -j 1; exit 2; }

OUT="$(mktemp -d /tmp/arena-fuzz.XXXXXX)"
failed=0
for target in "${TARGETS[@]}"; do
    program="$ROOT/build/fuzz/tests/fuzz/fuzz_$target"
    mkdir -p "$OUT/$target/corpus" "$OUT/$target/findings"
    log="$OUT/$target/log.txt"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
        timeout -k 10 $((SECONDS_EACH + 60)) "$program" -max_total_time="$SECONDS_EACH" -timeout=10 \
        -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 -artifact_prefix="$OUT/$target/findings/" \
        "$OUT/$target/corpus" "$ROOT/tests/fuzz/corpus/$target" > "$log" 2>&1 < /dev/null
    rc=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    units=$(ls "$OUT/$target/corpus" | wc -l)
    if [ $rc -ne 0 ] || [ -n "$(ls "$OUT/$target/findings")" ]; then
        failed=1
        echo "fuzz: $target FAILED (exit $rc) after ${runs:-?} inputs; log $log" >&2
        grep -m 5 -E "ERROR: |runtime error:|SUMMARY:|Test unit written" "$log" >&2
        for finding in "$OUT/$target/findings"/*; do
            [ -e "$finding" ] && echo "  replay: $program $finding" >&2
        done
    else
        echo "fuzz: $target: ${runs:-0} inputs in ${SECONDS_EACH} s, $units new corpus entries, no finding"
    fi
done
[ $failed -eq 0 ] && rm -rf "$OUT"
exit $failed
