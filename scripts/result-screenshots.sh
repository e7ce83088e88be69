#!/usr/bin/env bash
# Takes the result screens' screenshots under Xvfb, in a landscape and a portrait window:
# scripts/result-screenshots.sh [OUT_DIR] (default docs/screenshots). Each screen is reached by play: the autoplay
# wins, loses or ties a forced level and the shot is taken a moment after the form opens (--when-form). Ads close at
# once (desktop_sdk.json in each data folder) so none covers a form. Needs xvfb-run and a release build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(cd "${1:-$root/docs/screenshots}" && pwd)"
arena="$root/build/release/src/app/arena"
[ -x "$arena" ] || { echo "result-screenshots: build the release preset first ($arena is missing)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shot NAME SIZE FORM AFTER [DATA_SETUP] -- ARGS...
shot() {
    local name=$1 size=$2 form=$3 after=$4
    shift 4
    local data="$scratch/$name-$size"
    mkdir -p "$data"
    echo '{"VideoSeconds": 0, "InterstitialSeconds": 0, "AdLoadSeconds": 0}' >"$data/desktop_sdk.json"
    if [ "${1:-}" = "--skin-at-90" ]; then
        shift
        # One won level first, then the skin in progress is set just short of complete.
        "$arena" --headless --autoplay --level 1 --seed 6 --data-dir "$data" >/dev/null 2>&1
        python3 - "$data/settings.json" <<'PY'
import json, sys
path = sys.argv[1]
settings = json.load(open(path))
user = settings["Setting.User"]
text = isinstance(user, str)
user = json.loads(user) if text else user
progress = next(e for e in user["PlayerSkinInfo"] if e["UnlockStatue"] != 2)
progress["UnlockProgress"] = 90
settings["Setting.User"] = json.dumps(user) if text else user
json.dump(settings, open(path, "w"))
PY
        rm -f "$data/settings.json.bak"
    fi
    local w=${size%x*} h=${size#*x}
    xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$arena" --size "$size" --screenshot "$out/$name-$size.png" \
        --when-form "$form" --after "$after" --data-dir "$data" "$@" >"$scratch/$name-$size.log" 2>&1 ||
        { echo "result-screenshots: $name $size failed:" >&2; tail -n 5 "$scratch/$name-$size.log" >&2; return 1; }
    echo "$out/$name-$size.png"
}

for size in 1280x720 720x1280; do
    shot success "$size" SuccessForm 2.5 --autoplay --level 1 --seed 6
    shot rank "$size" RankForm 2.2 --autoplay --level 1 --seed 6
    shot level-reward "$size" LevelRewardForm 0.6 --autoplay --level 3 --seed 1
    shot reward "$size" RewardForm 1.0 --autoplay --level 3 --seed 1
    shot skin-unlock "$size" SkinUnlockForm 0.7 --skin-at-90 --autoplay --level 1 --seed 6
    shot fail "$size" FailForm 0.6 --autoplay --level 23 --seed 5
    shot revive "$size" ReviveForm 0.6 --autoplay --level 23 --seed 5
    shot tied "$size" TiedForm 0.6 --autoplay --level 1 --seed 1
done
