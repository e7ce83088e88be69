#!/usr/bin/env bash
# Soak: plays every level row and every championship row with several seeds, each match in its own headless
# autoplay process (by default the address + undefined sanitizer build), and checks that every match ended
# through exactly one FinishGame with a result, cleanly, in time.
#
#   tools/soak.sh [--arena PATH] [--seeds "1 2 3"] [--matches N] [--jobs N] [--timeout SECONDS] [--out DIR]
#                 [--levels "-1 0 5"] [--champs "0 4"]
#
# --matches plays that many matches of the same row in each process (the second and later go through the
# shutdown and reload of the first). Exit status 0 when every match passed, 1 otherwise. The summary names
# each failure with the command that replays it.
set -u

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ARENA="$ROOT/build/soak-asan/src/app/arena"
SEEDS="1 2 3 4"
MATCHES=1
JOBS=6
TIMEOUT=900
OUT=""
LEVELS=""
CHAMPS=""

while [ $# -gt 0 ]; do
    case "$1" in
        --arena) ARENA="$2"; shift 2 ;;
        --seeds) SEEDS="$2"; shift 2 ;;
        --matches) MATCHES="$2"; shift 2 ;;
        --jobs) JOBS="$2"; shift 2 ;;
        --timeout) TIMEOUT="$2"; shift 2 ;;
        --out) OUT="$2"; shift 2 ;;
        --levels) LEVELS="$2"; shift 2 ;;
        --champs) CHAMPS="$2"; shift 2 ;;
        -h|--help) sed -n 2,11p "$0"; exit 0 ;;
        *) echo "soak: unknown option '$1'" >&2; exit 2 ;;
    esac
done

if [ ! -x "$ARENA" ]; then
    echo "soak: no arena program at '$ARENA'; build it first:" >&2
    echo "  cmake -S $ROOT -B $ROOT/build/soak-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARENA_SANITIZE=ON" >&2
    echo "  ninja -C $ROOT/build/soak-asan arena" >&2
    exit 2
fi
OUT="${OUT:-$(mktemp -d /tmp/arena-soak.XXXXXX)}"
mkdir -p "$OUT/runs"

# The row ids straight from the tables, so a new row is soaked without touching this script.
table_ids() {
    awk -F'\t' '$1 !~ /^#/ && $2 != "" { print $2 }' "$ROOT/assets/DataTables/$1.txt"
}
[ -n "$LEVELS" ] || LEVELS="$(table_ids Level | tr '\n' ' ')"
[ -n "$CHAMPS" ] || CHAMPS="$(table_ids ChampionShipLevel | tr '\n' ' ')"

JOBLIST="$OUT/jobs.txt"
: > "$JOBLIST"
for seed in $SEEDS; do
    # A new player's first match: the tutorial as the guide mode plays it.
    echo "fresh 0 $seed" >> "$JOBLIST"
    for level in $LEVELS; do echo "level $level $seed" >> "$JOBLIST"; done
    for champ in $CHAMPS; do echo "champ $champ $seed" >> "$JOBLIST"; done
done

# One process: its reports, its log, its exit status and wall time.
run_one() {
    local kind="$1" id="$2" seed="$3"
    local name="${kind}_${id}_s${seed}"
    local dir="$OUT/runs/$name"
    rm -rf "$dir"
    mkdir -p "$dir/data"
    local row=("--$kind" "$id")
    [ "$kind" = fresh ] && row=()
    local begin end
    begin=$(date +%s.%N)
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
        timeout -k 30 "$TIMEOUT" "$ARENA" --headless --autoplay --matches "$MATCHES" --seed "$seed" \
        "${row[@]}" --data-dir "$dir/data" --assets "$ROOT/assets" \
        > "$dir/reports.jsonl" 2> "$dir/stderr.log" < /dev/null
    echo $? > "$dir/rc"
    end=$(date +%s.%N)
    echo "$begin $end" | awk '{ printf "%.1f\n", $2 - $1 }' > "$dir/wall"
    rm -rf "$dir/data"
    echo "done $name rc=$(cat "$dir/rc") $(cat "$dir/wall")s" >&2
}
export -f run_one
export OUT ARENA MATCHES TIMEOUT ROOT

echo "soak: $(wc -l < "$JOBLIST") processes x $MATCHES matches, $JOBS at a time, into $OUT" >&2
started=$(date +%s)
xargs -P "$JOBS" -L 1 bash -c 'run_one "$@"' _ < "$JOBLIST"
echo "soak: wall time $(( $(date +%s) - started )) s" >&2

python3 - "$OUT" "$MATCHES" "$ARENA" <<'EOF'
import json, os, re, statistics, sys

out, matches, arena = sys.argv[1], int(sys.argv[2]), sys.argv[3]
sanitizer = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Undefined|Leak)")
results = {"Success": 0, "Fail": 0, "Tied": 0}
rows = {"Level": {}, "Guide": {}, "Championships": {}}
rival_wins, pilot_wins, fail_no_winner = {}, 0, 0
seconds = {"Level": [], "Guide": [], "Championships": []}
walls, failures, played = [], [], 0

for name in sorted(os.listdir(os.path.join(out, "runs"))):
    run = os.path.join(out, "runs", name)
    kind, rid, seed = name.split("_")
    seed = seed[1:]
    row = "" if kind == "fresh" else f" --{kind} {rid}"
    replay = f"{arena} --headless --autoplay --matches {matches} --seed {seed}{row}"
    problems = []
    rc = int(open(os.path.join(run, "rc")).read().strip() or -1)
    walls.append(float(open(os.path.join(run, "wall")).read()))
    err = open(os.path.join(run, "stderr.log"), errors="replace").read()
    finishes = err.count("Autoplay: FinishGame(")
    if rc == 124 or rc == 137:
        problems.append("timed out")
    elif rc != 0:
        problems.append(f"exit status {rc}")
    lines = err.splitlines()
    hits = [i for i, line in enumerate(lines) if sanitizer.search(line)]
    if hits:
        problem = "sanitizer: " + lines[hits[0]].strip()
        # Where it happened: the first stack frame after the report's first line.
        for line in lines[hits[0] + 1:]:
            frame = re.match(r"\s*#\d+ 0x[0-9a-f]+ in (.+)$", line)
            if frame:
                problem += " at " + frame.group(1).strip()
                break
        problems.append(problem)
    reports = []
    for line in open(os.path.join(run, "reports.jsonl"), errors="replace"):
        line = line.strip()
        if not line:
            continue
        try:
            reports.append(json.loads(line))
        except ValueError:
            problems.append("unreadable report")
    if len(reports) != matches:
        problems.append(f"{len(reports)} reports for {matches} matches")
    if finishes != matches:
        problems.append(f"{finishes} FinishGame for {matches} matches")
    for r in reports:
        played += 1
        res = r.get("result")
        if res not in results:
            problems.append(f"match {r.get('match')} result {res}")
            continue
        results[res] += 1
        mode = r.get("mode")
        key = r.get("champLevel") if mode == "Championships" else r.get("logicLevel")
        per = rows.setdefault(mode, {}).setdefault(key, {"Success": 0, "Fail": 0, "Tied": 0})
        per[res] += 1
        seconds.setdefault(mode, []).append(r.get("matchSeconds", 0.0))
        if mode in ("Level", "Guide"):
            winner = r.get("winnerCamp")
            if winner == "Camp1":
                pilot_wins += 1
            elif winner is not None:
                rival_wins[winner] = rival_wins.get(winner, 0) + 1
            elif res == "Fail":
                fail_no_winner += 1
        # Only the first match is forced; later ones follow the record (a won championship moves on to a level).
        if r is reports[0] and (kind == "champ") != (mode == "Championships"):
            problems.append(f"asked for {kind} {rid}, played {mode}")
    if problems:
        failures.append((name, problems, replay))

def line(label, values):
    print(f"  {label:<22}" + "".join(f"{v:>10}" for v in values))

print()
print(f"soak: {played} matches in {len(walls)} processes")
line("", ["Success", "Fail", "Tied", "total"])
for mode in ("Guide", "Level", "Championships"):
    tot = {"Success": 0, "Fail": 0, "Tied": 0}
    for per in rows.get(mode, {}).values():
        for k in tot:
            tot[k] += per[k]
    if sum(tot.values()):
        line(mode, [tot["Success"], tot["Fail"], tot["Tied"], sum(tot.values())])
line("all", [results["Success"], results["Fail"], results["Tied"], sum(results.values())])
print()
print(f"  level matches won by the pilot (Camp1): {pilot_wins}")
print(f"  level matches won by a rival: {sum(rival_wins.values())} "
      + " ".join(f"{c}={n}" for c, n in sorted(rival_wins.items())))
print(f"  level matches lost with no single winner: {fail_no_winner}")
both = pilot_wins > 0 and sum(rival_wins.values()) > 0
print(f"  rivals win some and lose some: {'yes' if both else 'NO'}")
print()
for mode, vals in seconds.items():
    if vals:
        print(f"  {mode:<14} game seconds: min {min(vals):.1f}  median {statistics.median(vals):.1f}  "
              f"max {max(vals):.1f}")
if walls:
    print(f"  process wall seconds: min {min(walls):.1f}  median {statistics.median(walls):.1f}  max {max(walls):.1f}")
print()
print("  per row (Success/Fail/Tied):")
for mode in ("Guide", "Level", "Championships"):
    per = rows.get(mode, {})
    if per:
        cells = [f"{k}:{v['Success']}/{v['Fail']}/{v['Tied']}" for k, v in sorted(per.items(), key=lambda kv: kv[0])]
        print(f"    {mode}: " + "  ".join(cells))
print()
if failures:
    print(f"soak: {len(failures)} FAILED processes")
    for name, problems, replay in failures:
        print(f"  {name}: {'; '.join(problems)}")
        print(f"    replay: {replay}")
    sys.exit(1)
print("soak: every match ended through one FinishGame, cleanly")
EOF
