#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/ or bench/ is not as clang-format (.clang-format) would write it, and
# lists those files. Fix with: clang-format -i FILES
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
report=$(mktemp)
trap 'rm -f "$report"' EXIT

# One dry run over every file: it names each file and line it would change.
status=0
git ls-files -z --cached --others --exclude-standard -- src tests bench | grep -zE '\.(h|hpp|cpp|cc)$' |
    xargs -0 "$clang_format" --style=file --dry-run --Werror 2>"$report" || status=$?

if [ "$status" -ne 0 ]; then
    files=$(sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' "$report" | sort -u)
    if [ -z "$files" ]; then
        cat "$report" >&2
        echo "check_format: $clang_format failed" >&2
        exit 1
    fi
    echo "check_format: not formatted as $("$clang_format" --version) would (run clang-format -i on them):" >&2
    sed 's/^/  /' <<<"$files" >&2
    exit 1
fi
echo "check_format: every C++ file under src/ tests/ bench/ is formatted"
