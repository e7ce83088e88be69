#!/usr/bin/env bash
# Fails when a committed file differs from what its generator writes today, and lists those files.
# Each generator runs into its own temporary folder (--out DIR, laid out as the repository) and every file it
# writes there is compared with the same path in the work tree (on a clean clone: what is committed).
# Adding a generator is one `check` line below; it must accept --out.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# check GENERATOR [ARGS...]: runs it with --out into a fresh folder and compares what it wrote.
check() {
    local generator=$1
    shift
    local out
    out="$scratch/$(basename "$generator" .py)"
    mkdir -p "$out"
    if ! python3 "$generator" "$@" --out "$out" >"$out.log" 2>&1; then
        echo "check_generated: $generator failed:" >&2
        cat "$out.log" >&2
        failed=1
        return
    fi
    if [ -z "$(find "$out" -type f -print -quit)" ]; then
        echo "check_generated: $generator wrote nothing under $out (does it honour --out?)" >&2
        failed=1
        return
    fi
    local differ=()
    while IFS= read -r -d '' file; do
        local path=${file#"$out"/}
        if ! cmp -s "$file" "$path"; then
            differ+=("$path")
        fi
    done < <(find "$out" -type f -print0 | sort -z)
    if [ ${#differ[@]} -gt 0 ]; then
        echo "check_generated: these files differ from what $generator writes (rerun it and commit):" >&2
        printf '  %s\n' "${differ[@]}" >&2
        failed=1
    else
        echo "check_generated: $generator matches the committed files"
    fi
}

check tools/gen_data_tables.py
check tools/gen_content.py --game-components
check tools/gen_ui.py
check tools/gen_reward_sprites.py
check tools/gen_icon.py

exit $failed
