#!/usr/bin/env bash
# Game seconds per wall second of whole headless autoplay matches on one core, three runs per level:
#   bench/headless_speed.sh [ARENA] [CORE] [LEVEL...]
# Prints min/median/max per level, of game seconds per wall second and per CPU second (user + system: steadier
# on a shared machine). Both are of the whole process, start-up and its file syncs included.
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
    cpu=()
    for run in 1 2 3; do
        rm -rf "$work/data"
        start=$(date +%s.%N)
        /usr/bin/time -o "$work/time" -f "%U %S" taskset -c "$core" "$arena" --headless --autoplay "${pick[@]}" --seed "$run" --data-dir "$work/data" \
            --assets "$root/assets" >"$work/report.json" 2>/dev/null
        end=$(date +%s.%N)
        seconds=$(sed -n 's/.*"matchSeconds":\([0-9.]*\).*/\1/p' "$work/report.json" | head -1)
        rates+=("$(echo "$seconds / ($end - $start)" | bc -l)")
        cpu+=("$(awk -v s="$seconds" '{print s / ($1 + $2)}' "$work/time")")
    done
    printf '%s\n' "${rates[@]}" | sort -g | awk -v l="$level" '{r[NR]=$1} END {printf "%-8s wall: min %7.1f  median %7.1f  max %7.1f", l, r[1], r[2], r[3]}'
    printf '%s\n' "${cpu[@]}" | sort -g | awk '{r[NR]=$1} END {printf "   cpu: min %7.1f  median %7.1f  max %7.1f\n", r[1], r[2], r[3]}'
done
