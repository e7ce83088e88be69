#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the C++ files changed recently and fails on any finding.
# Usage: tools/check_tidy.sh [BUILD_DIR] (default build/release; must be configured: it reads compile_commands.json)
#
# "Changed" means: every file that differs between HEAD and the commit ARENA_TIDY_COMMITS (default 20) steps back
# along the first-parent line, plus what is changed in the work tree and not committed. Along the first parent a
# merged branch is one step, so its whole change is inside the window. When history is shorter than that (a young
# repository, or a shallow clone whose oldest commit has no parent here), the base is the empty tree and every file
# counts as changed: slower, never wrong. ARENA_TIDY_ALL=1 checks every file.
#
# A changed .cpp is checked as it is; a changed header through the .cpp of the same name beside it (whose own
# findings then count too). Findings in headers count only in the changed headers, so an old finding in a header
# someone else owns does not fail this change.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
window=${ARENA_TIDY_COMMITS:-20}
clang_tidy=${CLANG_TIDY:-clang-tidy}
jobs=${ARENA_TIDY_JOBS:-$(nproc)}

if [ ! -f "$build/compile_commands.json" ]; then
    echo "check_tidy: $build/compile_commands.json is missing; configure the build first" >&2
    exit 1
fi

empty_tree=$(git hash-object -t tree /dev/null)
oldest=$(git rev-list --first-parent --max-count="$((window + 1))" HEAD | tail -n 1)
count=$(git rev-list --first-parent --max-count="$((window + 1))" HEAD | wc -l)
if [ "${ARENA_TIDY_ALL:-0}" = 1 ]; then
    base=$empty_tree
elif [ "$count" -gt "$window" ]; then
    base=$oldest
elif git rev-parse -q --verify "$oldest^" >/dev/null; then
    base=$(git rev-parse "$oldest^")
else
    base=$empty_tree
fi

mapfile -t changed < <({
    git diff --name-only --diff-filter=d "$base" HEAD -- src tests bench
    git diff --name-only --diff-filter=d HEAD -- src tests bench
    git ls-files --others --exclude-standard -- src tests bench
} | grep -E '\.(h|hpp|cpp|cc)$' | sort -u)

units=()
headers=()
for file in "${changed[@]}"; do
    [ -f "$file" ] || continue
    case "$file" in
    *.cpp | *.cc) units+=("$file") ;;
    *)
        headers+=("$file")
        source="${file%.*}.cpp"
        if [ -f "$source" ]; then
            units+=("$source")
        fi
        ;;
    esac
done
if [ ${#units[@]} -gt 0 ]; then
    mapfile -t units < <(printf '%s\n' "${units[@]}" | sort -u)
fi

if [ ${#units[@]} -eq 0 ]; then
    echo "check_tidy: no C++ file changed since $(git rev-parse --short "$base" 2>/dev/null || echo "$base")"
    exit 0
fi

# Findings count only in the changed files: the header filter names exactly the changed headers.
header_filter='^$'
if [ ${#headers[@]} -gt 0 ]; then
    header_filter="/($(printf '%s\n' "${headers[@]}" | sed 's/[.[\*^$()+?{|]/\\&/g' | paste -sd '|'))\$"
fi

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
echo "check_tidy: ${#units[@]} file(s) changed since $(git rev-parse --short "$base") ($jobs at a time)"
printf '%s\n' "${units[@]}" | xargs -P "$jobs" -I{} sh -c \
    'out="$1/$(printf %s "$2" | tr / _).log"
     status=0
     "$0" -p "$3" --quiet --header-filter="$4" --extra-arg=-Wno-unknown-warning-option "$2" >"$out" 2>&1 || status=$?
     echo "$status" >"$out.status"' \
    "$clang_tidy" "$log" {} "$build" "$header_filter"

# A finding is a diagnostic of one of the checks. clang 14 cannot compile some of libstdc++ 12's <ranges> (a
# vector piped into views::reverse); that shows as clang-diagnostic-error, is noted, and the rest of the file is
# still checked. g++ has compiled every file by now, so such an error is never our code's.
findings=()
for file in "${units[@]}"; do
    out="$log/$(printf %s "$file" | tr / _).log"
    if grep -qE '\[(bugprone|performance)-[a-z0-9.-]+(,-warnings-as-errors)?\]' "$out"; then
        findings+=("$file")
        cat "$out" >&2
    elif grep -q 'clang-diagnostic-error' "$out"; then
        echo "check_tidy: note: clang could not compile all of $file (checked the rest)"
    elif [ "$(cat "$out.status" 2>/dev/null || echo missing)" != 0 ]; then
        findings+=("$file")
        cat "$out" >&2
        echo "check_tidy: $clang_tidy failed on $file" >&2
    fi
done

if [ ${#findings[@]} -gt 0 ]; then
    echo "check_tidy: findings in ${#findings[@]} file(s) (or in the changed headers they include):" >&2
    printf '  %s\n' "${findings[@]}" >&2
    exit 1
fi
echo "check_tidy: no finding in ${#units[@]} file(s)"
