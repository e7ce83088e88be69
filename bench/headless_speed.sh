#!/usr/bin/env bash
# Game seconds per wall second of whole headless autoplay matches on one core, three runs per level:
#   bench/headless_speed.sh [ARENA] [CORE] [LEVEL...]
# Prints min/median/max per level. The wall time is the whole process, start-up included.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
arena="${1:-$root/build/release/src/app/arena}"
core="${2:-7}"
shift $(($# > 2 ? 2 : $#))
levels=("$@")
[ ${#levels[@]} -eq 0 ] && levels=(0 44 47 champ0 champ8)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for level in "${levels[@]}"; do
    case "$level" in
        champ*) pick=(--champ "${level#champ}") ;;
        *) pick=(--level "$level") ;;
    esac
    rates=()
    for run in 1 2 3; do
        rm -rf "$work/data"
        start=$(date +%s.%N)
        taskset -c "$core" "$arena" --headless --autoplay "${pick[@]}" --seed "$run" --data-dir "$work/data" \
            --assets "$root/assets" >"$work/report.json" 2>/dev/null
        end=$(date +%s.%N)
        seconds=$(sed -n 's/.*"matchSeconds":\([0-9.]*\).*/\1/p' "$work/report.json" | head -1)
        rates+=("$(echo "$seconds / ($end - $start)" | bc -l)")
    done
    printf '%s\n' "${rates[@]}" | sort -g | awk -v l="$level" '{r[NR]=$1} END {printf "%-8s min %7.1f  median %7.1f  max %7.1f\n", l, r[1], r[2], r[3]}'
done
