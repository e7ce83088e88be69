#!/usr/bin/env python3
"""Writes the sprite recipes of the reward screens under assets/Sprites/Normal.

One picture per helmet and bricks id that assets/DataTables/LevelReward.txt hands out ("Reward/{id}"), one per
preview that assets/DataTables/MapRewardBox.txt names, and the fixed pictures of the card, gold and coin. Run it
after editing either table; `--out DIR` writes under DIR, laid out as the repository (tools/check_generated.sh).
"""

import argparse
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
BRICKS_FROM = 20000
HELMET_FROM = 10000

# Colour-blind-safe hues, taken in turn by id.
HUES = ["#E69F00", "#56B4E9", "#009E73", "#F0E442", "#0072B2", "#D55E00", "#CC79A7", "#999999"]

FIXED = {
    "LevelReward/UnLock": {"size": [200, 200], "shape": "roundRect", "radius": 0.2, "color": "#3d5a80"},
    "LevelReward/GoldImage": {"size": [200, 200], "shape": "circle", "color": "#ffc933"},
    "LevelReward/Card": {"size": [300, 440], "shape": "roundRect", "radius": 0.12, "color": "#f4f1de"},
    "LevelReward/Video": {"size": [64, 64], "shape": "roundRect", "radius": 0.3, "color": "#e63946"},
    "RewardForm/GoldBig": {"size": [360, 360], "shape": "circle", "color": "#ffc933"},
    "RewardForm/Dim": {"size": [16, 16], "shape": "rect", "color": "#000000b3"},
    "GetReward/Light": {"size": [760, 760], "shape": "circleHole", "color": "#fff3b0aa"},
    "CoinUI/Coin": {"size": [64, 64], "shape": "circle", "color": "#ffc933"},
}


def table_rows(name):
    path = os.path.join(ROOT, "assets", "DataTables", name + ".txt")
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            yield line.rstrip("\n").split("\t")


def reward_ids():
    ids = set()
    for cells in table_rows("LevelReward"):
        for cell in cells[3:6]:
            value = int(cell)
            if value >= HELMET_FROM:
                ids.add(value)
    return sorted(ids)


def reward_recipe(reward_id):
    hue = HUES[reward_id % len(HUES)]
    if reward_id >= BRICKS_FROM:
        return {"size": [300, 300], "shape": "roundRect", "radius": 0.08, "color": hue}
    return {"size": [300, 300], "shape": "circle", "color": hue}


def preview_recipes():
    out = {}
    for cells in table_rows("MapRewardBox"):
        path = cells[5]
        if path not in out:
            out[path] = {"size": [360, 300], "shape": "roundRect", "radius": 0.15, "color": HUES[len(out) % len(HUES)]}
    return out


def main():
    parser = argparse.ArgumentParser(description="Writes the reward screens' sprite recipes.")
    parser.add_argument("--out", metavar="DIR", help="write under DIR, laid out as the repository, instead of into it")
    options = parser.parse_args()
    base = os.path.join(os.path.abspath(options.out) if options.out else ROOT, "assets", "Sprites", "Normal")
    recipes = dict(FIXED)
    for reward_id in reward_ids():
        recipes[f"Reward/{reward_id}"] = reward_recipe(reward_id)
    recipes.update(preview_recipes())
    for name, recipe in sorted(recipes.items()):
        path = os.path.join(base, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps(recipe, indent=2) + "\n")


if __name__ == "__main__":
    main()
