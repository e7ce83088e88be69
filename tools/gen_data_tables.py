#!/usr/bin/env python3
"""Writes the game's data tables under assets/DataTables (and the layout list under assets/Scenes).

Run from anywhere: python3 tools/gen_data_tables.py. The output is committed; rerun after editing the
tuning below and check the result with `arena check`. `--out DIR` writes the same files under DIR (laid out as
the repository: DIR/assets/...) instead, which is how tools/check_generated.sh compares them with the committed ones.

Row format of every table: tab-separated; column 0 is '#' on header lines and empty on data rows,
column 1 the row id, column 2 a short comment, the row's own columns from column 3 on.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rival_names import NAMES  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

_parser = argparse.ArgumentParser(description="Writes the game's data tables and the layout list.")
_parser.add_argument("--out", metavar="DIR", help="write under DIR, laid out as the repository, instead of into it")
OPTIONS = _parser.parse_args()

OUT = os.path.abspath(OPTIONS.out) if OPTIONS.out else ROOT
TABLES = os.path.join(OUT, "assets", "DataTables")
SCENES = os.path.join(OUT, "assets", "Scenes")


def fmt(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        text = f"{value:.3f}".rstrip("0")
        return text + "0" if text.endswith(".") else text
    if isinstance(value, (tuple, list)):
        return ",".join(fmt(v) for v in value)
    return str(value)


def write_table(folder, name, columns, rows):
    """rows: list of (id, comment, [values...]) with one value per column."""
    os.makedirs(folder, exist_ok=True)
    lines = ["\t".join(["#", "Id", "Comment"] + columns)]
    seen = set()
    for row_id, comment, values in rows:
        if len(values) != len(columns):
            raise SystemExit(f"{name}: row {row_id} has {len(values)} values for {len(columns)} columns")
        if row_id in seen:
            raise SystemExit(f"{name}: duplicate id {row_id}")
        seen.add(row_id)
        lines.append("\t".join(["", str(row_id), comment] + [fmt(v) for v in values]))
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------------------------------------
# Fixed ids shared by several tables.

PLAYER_MODEL = 10000
LOCAL_PLAYER = 1000
TUTORIAL_RIVAL = 1100
LADDER_FIRST = 1001  # computer rival profiles 1001.. from easiest to hardest
SKIN_FIRST, SKIN_LAST = 10001, 10016
HELMET_FIRST, HELMET_LAST = 12000, 12015
BRICK_FIRST, BRICK_LAST = 20001, 20010
ARCHER, ARCHER_ELITE = 40001, 40002
BULLET_CHAMP, BULLET_ARROW, BULLET_HEAVY, BULLET_ENEMY_ARROW, BULLET_ENEMY_TOSS = 3001, 3002, 3003, 3004, 3005

# ---------------------------------------------------------------------------------------------
# Arena layouts. Every layout is centred on the origin; camp k's home site is site k, the public
# sites follow. Championship layouts carry enemy spawn points.

LAYOUTS = [
    # asset name, camps, sites, enemy spawn points, comment
    ("Level_Guide", 2, 3, 0, "tutorial: own site, rival site, one neutral site"),
    ("Level_Arena2A", 2, 4, 0, "duel, two neutral sites in the middle"),
    ("Level_Arena2B", 2, 6, 0, "duel, long field with four neutral sites"),
    ("Level_Arena3A", 3, 5, 0, "triangle, two neutral sites"),
    ("Level_Arena3B", 3, 6, 0, "triangle, three neutral sites around the centre"),
    ("Level_Arena4A", 4, 6, 0, "square, two neutral sites"),
    ("Level_Arena4B", 4, 5, 0, "square, one neutral site in the centre"),
    ("Level_Arena5A", 5, 6, 0, "pentagon, one neutral site in the centre"),
    ("Level_Arena6A", 6, 6, 0, "hexagon, no neutral site"),
    ("Level_Champ1", 1, 3, 2, "tournament: own site, two neutral sites, two spawn points"),
    ("Level_Champ2", 1, 4, 3, "tournament: own site, three neutral sites, three spawn points"),
    ("Level_Champ3", 1, 4, 4, "tournament: two own sites, two neutral sites, four spawn points"),
]
LAYOUT = {name: (camps, sites, points) for name, camps, sites, points, _ in LAYOUTS}


def gen_layouts():
    rows = []
    for i, (name, camps, sites, points, comment) in enumerate(LAYOUTS, start=1):
        rows.append((i, comment, [name, camps, sites, points]))
    write_table(SCENES, "Layouts", ["AssetName", "CampCount", "SiteCount", "EnemyPointCount"], rows)


# ---------------------------------------------------------------------------------------------
# Entities: every model the game shows by type id.

def gen_entity():
    rows = [
        (1000, "shop background with 18 wood slots", ["ShopBackground"]),
        (1001, "flying coin", ["CoinUI"]),
        (1002, "attention pop-up", ["Attention"]),
        (1003, "level map reward box", ["MapRewardBox"]),
    ]
    for k in range(12):
        rows.append((1021 + k, f"castle part of level {k + 1}", [f"Castle_Piece{k + 1:02d}"]))
    rows.append((PLAYER_MODEL, "shared arena player body", ["Player"]))
    for skin in range(SKIN_FIRST, SKIN_LAST + 1):
        rows.append((skin, "player skin", [f"Skin_{skin}"]))
    rows.append((11001, "food pickup sensor", ["Collect"]))
    rows.append((11002, "tutorial pointer", ["GuidePointer"]))
    for helmet in range(HELMET_FIRST, HELMET_LAST + 1):
        rows.append((helmet, "helmet" if helmet != HELMET_FIRST else "bare head", [f"Helmet_{helmet}"]))
    for brick in range(BRICK_FIRST, BRICK_LAST + 1):
        rows.append((brick, "food brick", [f"Brick_{brick}"]))
    rows.append((ARCHER, "tower archer", ["Archer"]))
    rows.append((ARCHER_ELITE, "tower archer, top levels", ["ArcherElite"]))
    for i, name in enumerate(["Raptor", "Stego", "Rex"], start=1):
        rows.append((50000 + i, f"dinosaur tower, {name.lower()} line", [f"Tower_{name}"]))
    rows += [
        (60001, "tournament player arrow", ["Bullet_PlayerArrow"]),
        (60002, "tower arrow", ["Bullet_Arrow"]),
        (60003, "tower fire arrow", ["Bullet_FireArrow"]),
        (60004, "enemy arrow", ["Bullet_EnemyArrow"]),
        (60005, "enemy club swing", ["Bullet_EnemyToss"]),
        (61001, "crossbow", ["Crossbow"]),
        (62001, "enemy soldier", ["Enemy_Melee"]),
        (62002, "enemy archer", ["Enemy_Archer"]),
        (62003, "enemy brute", ["Enemy_Brute"]),
        (62004, "enemy elite archer", ["Enemy_ArcherElite"]),
        (62101, "enemy club", ["Weapon_Club"]),
        (62102, "enemy bow", ["Weapon_Bow"]),
        (70001, "build effect", ["FX_Build"]),
    ]
    for level in range(1, 8):
        if level > 1:
            rows.append((70000 + level, f"build effect, level {level - 1}", ["FX_Build"]))
    for level in range(0, 7):
        rows.append((80000 + level, f"level-up effect, level {level}", ["FX_LevelUp"]))
    rows += [
        (90001, "success effect", ["FX_Success"]),
        (90002, "hit effect", ["FX_Hit"]),
        (90003, "food attack effect", ["FX_FoodAttack"]),
        (90004, "crossbow produce effect", ["FX_CrossbowProduce"]),
    ]
    for prop_type, name in PROP_KINDS:
        rows.append((prop_type, f"{name} pickup", [f"Prop_{name}"]))
        rows.append((prop_type + 1, f"{name} buff", [f"Buff_{name}"]))
    for theme_id, name, *_ in THEMES:
        rows.append((93000 + theme_id, f"{name.lower()} scenery", [f"Theme_{name}"]))
    rows.append((300001, "tournament player bow", ["Weapon_PlayerBow"]))
    rows.sort(key=lambda r: r[0])
    write_table(TABLES, "Entity", ["AssetName"], rows)


# ---------------------------------------------------------------------------------------------
# Player profiles. Index 0 of the ladder is the easiest rival.

PLAYER_COLUMNS = [
    "EntityId", "PlayerType", "Hp", "MoveSpeed", "IdleTime", "AttrackTime", "BeAttractTime", "FindPropRandom",
    "BuildOrCannonRandom", "FindEmptyBuildRandom", "FindEmptyBuildCount", "UpgradeBuildRandom", "UpgradeBuildCount",
    "FindEmptyCannonRandom", "FindEmptyCannonCount", "UpgradeCannonRandom", "UpgradeCannonCount", "PursuitRandom",
    "PursuitTime", "PursuitCoolTime", "FindFoodRange", "FightRandom", "FightCount", "EscapeRandom", "EscapeRange",
    "EscapeTime", "AutoAdd", "RefreshPlayerDataTime", "RefreshPlayerDataID", "FindPlayerInterval",
]
class Rung:
    """One rung of the rival ladder: a Player row from its decision values, grouped by what they change.

    reaction: (idle seconds between decisions, seconds knocked over); body: (hit points, move speed); reach: how far
    from home it gathers; towers: chance to work on dinosaur sites rather than the crossbow (1 never touches it);
    unlock / feed / crossbow_unlock / crossbow_feed: (chance, carried stack needed) for each build choice; raid:
    (chance, seconds, cool-down) of carrying its stack into another camp's tower range; chase_every: seconds between
    runs at the local player; scramble: (chance to go for the nearest food, foods sought after a knock); props:
    prop chance; refresh: (match second, rung) of the one-time step up, (0, 0) for none.
    """

    def __init__(self, number, comment, type, reaction, body, reach, towers, unlock, feed, crossbow_unlock,
                 crossbow_feed, raid, chase_every, scramble, props, refresh):
        self.number, self.comment = number, comment
        self.id = LADDER_FIRST + number - 1
        refresh_time, refresh_rung = refresh
        self.values = [
            PLAYER_MODEL, type, body[0], body[1], reaction[0], 0.5, reaction[1], props, towers, unlock[0],
            unlock[1], feed[0], feed[1], crossbow_unlock[0], crossbow_unlock[1], crossbow_feed[0], crossbow_feed[1],
            raid[0], raid[1], raid[2], reach, scramble[0], scramble[1], 0.0, 8.0, 3.0, 0, refresh_time,
            LADDER_FIRST + refresh_rung - 1 if refresh_rung else 0, chase_every,
        ]


# The rival ladder, easiest first; each comment says what the rung changes against the one below. Levels and the
# autoplay pilot both pick rungs from here, so a rung means the same skill for a rival and for the pilot.
# Hit points stay low up to rung 8 (a rival falls to a few tower arrows, so a match ends before its time runs out)
# and climb steeply on the top four rungs, whose rivals must be worn down.
RIVAL_LADDER = [
    Rung(1, "the gentlest: idles 1.6 s between decisions, builds dinosaur towers only, unlocks a site with 14 carried and feeds its own with 12, never raids", type=101,
         reaction=(1.6, 1.6), body=(8, 4.2), reach=14.0,
         towers=1.0, unlock=(0.25, 14), feed=(0.45, 12),
         crossbow_unlock=(0.0, 8), crossbow_feed=(0.0, 6),
         raid=(0.0, 5.0, 45.0), chase_every=60.0, scramble=(0.1, 1),
         props=0.0, refresh=(0, 0)),
    Rung(2, "reacts faster (1.48 s idles), smaller stack targets (13 to unlock, 11 to feed), gathers up to 15 m from home", type=101,
         reaction=(1.48, 1.55), body=(8, 4.38), reach=14.9,
         towers=1.0, unlock=(0.29, 13), feed=(0.49, 11),
         crossbow_unlock=(0.0, 8), crossbow_feed=(0.0, 6),
         raid=(0.0, 5.5, 42.3), chase_every=56.5, scramble=(0.14, 1),
         props=0.0, refresh=(0, 0)),
    Rung(3, "first aggression: raids another camp's towers on one decision in ten and scrambles for two foods after a knock", type=101,
         reaction=(1.36, 1.49), body=(9, 4.56), reach=15.8,
         towers=1.0, unlock=(0.33, 12), feed=(0.52, 11),
         crossbow_unlock=(0.0, 7), crossbow_feed=(0.0, 5),
         raid=(0.1, 5.9, 39.5), chase_every=53.1, scramble=(0.17, 2),
         props=0.0, refresh=(0, 0)),
    Rung(4, "build choice widens: about one decision in five works the crossbow (unlocks with 7, feeds with 5); 1.25 s idles", type=102,
         reaction=(1.25, 1.44), body=(9, 4.75), reach=16.7,
         towers=0.78, unlock=(0.37, 12), feed=(0.56, 10),
         crossbow_unlock=(0.31, 7), crossbow_feed=(0.31, 5),
         raid=(0.13, 6.4, 36.8), chase_every=49.6, scramble=(0.21, 2),
         props=0.0, refresh=(0, 0)),
    Rung(5, "picks up the prop chance, 1.13 s idles, unlocks with 11 and feeds with 9, chases the player every 46 s", type=102,
         reaction=(1.13, 1.38), body=(10, 4.93), reach=17.6,
         towers=0.76, unlock=(0.41, 11), feed=(0.6, 9),
         crossbow_unlock=(0.35, 6), crossbow_feed=(0.35, 5),
         raid=(0.16, 6.8, 34.1), chase_every=46.2, scramble=(0.25, 2),
         props=0.1, refresh=(0, 0)),
    Rung(6, "the middle rung and the default pilot: 1 s idles, stacks of 10 and 8, raids one decision in five; sharpens to rung 7 at 101 s", type=102,
         reaction=(1.01, 1.33), body=(10, 5.11), reach=18.5,
         towers=0.74, unlock=(0.45, 10), feed=(0.63, 8),
         crossbow_unlock=(0.38, 6), crossbow_feed=(0.38, 4),
         raid=(0.19, 7.3, 31.4), chase_every=42.7, scramble=(0.28, 2),
         props=0.1, refresh=(101, 7)),
    Rung(7, "0.89 s idles, feeds with 8, scrambles for three foods, chases every 39 s; sharpens to rung 8 at 98 s", type=103,
         reaction=(0.89, 1.27), body=(11, 5.29), reach=19.5,
         towers=0.71, unlock=(0.5, 9), feed=(0.67, 8),
         crossbow_unlock=(0.42, 5), crossbow_feed=(0.42, 4),
         raid=(0.21, 7.7, 28.6), chase_every=39.3, scramble=(0.32, 3),
         props=0.1, refresh=(98, 8)),
    Rung(8, "0.77 s idles, unlocks with 8 and feeds with 7, feeds the crossbow with 3; sharpens to rung 9 at 94 s", type=103,
         reaction=(0.77, 1.22), body=(11, 5.47), reach=20.4,
         towers=0.69, unlock=(0.54, 8), feed=(0.7, 7),
         crossbow_unlock=(0.45, 5), crossbow_feed=(0.45, 3),
         raid=(0.24, 8.2, 25.9), chase_every=35.8, scramble=(0.35, 3),
         props=0.1, refresh=(94, 9)),
    Rung(9, "0.65 s idles, stacks of 7 and 6, raids on more than one decision in four, 16 hit points; sharpens to rung 10 at 90 s", type=103,
         reaction=(0.65, 1.16), body=(16, 5.9), reach=21.3,
         towers=0.67, unlock=(0.58, 7), feed=(0.74, 6),
         crossbow_unlock=(0.49, 4), crossbow_feed=(0.49, 3),
         raid=(0.27, 8.6, 23.2), chase_every=32.4, scramble=(0.39, 3),
         props=0.1, refresh=(90, 10)),
    Rung(10, "0.54 s idles, feeds with 5, raids three decisions in ten, chases every 29 s, 20 hit points; sharpens to rung 11 at 87 s", type=104,
         reaction=(0.54, 1.11), body=(20, 6.2), reach=22.2,
         towers=0.65, unlock=(0.62, 7), feed=(0.78, 5),
         crossbow_unlock=(0.53, 4), crossbow_feed=(0.53, 3),
         raid=(0.3, 9.1, 20.5), chase_every=28.9, scramble=(0.43, 3),
         props=0.1, refresh=(87, 11)),
    Rung(11, "0.42 s idles, unlocks with 6, scrambles for four foods, chases every 26 s, 25 hit points and as fast as the player; sharpens to rung 12 at 83 s", type=104,
         reaction=(0.42, 1.05), body=(25, 6.5), reach=23.1,
         towers=0.62, unlock=(0.66, 6), feed=(0.81, 5),
         crossbow_unlock=(0.56, 3), crossbow_feed=(0.56, 2),
         raid=(0.32, 9.5, 17.7), chase_every=25.5, scramble=(0.46, 4),
         props=0.1, refresh=(83, 12)),
    Rung(12, "the hardest: 0.3 s idles, unlocks with 5 and feeds with 4, raids on 35 % of decisions at most every 15 s, chases every 22 s, 30 hit points and faster than the player", type=104,
         reaction=(0.3, 1.0), body=(30, 6.8), reach=24.0,
         towers=0.6, unlock=(0.7, 5), feed=(0.85, 4),
         crossbow_unlock=(0.6, 3), crossbow_feed=(0.6, 2),
         raid=(0.35, 10.0, 15.0), chase_every=22.0, scramble=(0.5, 4),
         props=0.1, refresh=(0, 0)),
]
LADDER_SIZE = len(RIVAL_LADDER)


# Towers scatter their shots at the local player widely, so its hit points decide how long a level's rivals take to
# wear it down: from level row 8 on it starts with fewer, and with more the more rival camps shoot at it.
LOCAL_HP_FULL = 20
LOCAL_HP_FLOOR = 4


def local_hp(level, camps):
    if level < 8:
        return LOCAL_HP_FULL
    # The extra for more camps grows with the levels, as the rivals' home towers grow stronger.
    camp_extra = 0.45 * min(1.0, (level - 8) / 30)
    hp = (LOCAL_HP_FULL - (level - 8) * 0.4) * (1 + camp_extra * (camps - 3))
    return max(LOCAL_HP_FLOOR, min(LOCAL_HP_FULL + 10, round(hp)))


def local_player(level, camps):
    """The local player's row of a level: row 1000 at full hit points, else one row per hit point count."""
    hp = local_hp(level, camps)
    return LOCAL_PLAYER if hp == LOCAL_HP_FULL else LOCAL_PLAYER + 200 + hp


def gen_player():
    local = [
        PLAYER_MODEL, 100, 20, 6.5, 0.0, 0.5, 1.2, 0.0, 0.5, 0.0, 0, 0.0, 0, 0.0, 0, 0.0, 0, 0.0, 0.0, 0.0,
        20.0, 0.0, 0, 0.0, 8.0, 3.0, 0, 0, 0, 0.0,
    ]
    tutorial = [
        PLAYER_MODEL, 101, 8, 3.6, 2.0, 0.5, 1.8, 0.0, 1.0, 0.2, 16, 0.4, 14, 0.0, 0, 0.0, 0, 0.0, 0.0, 60.0,
        12.0, 0.05, 1, 0.0, 8.0, 3.0, 0, 0, 0, 90.0,
    ]
    rows = [(LOCAL_PLAYER, "local player", local)]
    hit_points = sorted({local_hp(level, LAYOUT[layout][0]) for level, layout in enumerate(LEVEL_LAYOUTS)})
    for hp in hit_points:
        if hp != LOCAL_HP_FULL:
            rows.append((LOCAL_PLAYER + 200 + hp, f"local player with {hp} hit points", [local[0], local[1], hp] + local[3:]))
    for rung in RIVAL_LADDER:
        rows.append((rung.id, f"rival rung {rung.number} of {LADDER_SIZE}: {rung.comment}", rung.values))
    rows.append((TUTORIAL_RIVAL, "tutorial rival, builds only", tutorial))
    write_table(TABLES, "Player", PLAYER_COLUMNS, rows)


# ---------------------------------------------------------------------------------------------
# Dinosaur lines: seven levels each (level 0 is the foundation).

DINO_LINES = [
    # build id, tower entity, thresholds E0..E6, comment
    (1001, 50001, [3, 6, 9, 14, 20, 28, 40], "raptor line: cheap and quick"),
    (1002, 50002, [4, 8, 12, 18, 25, 34, 45], "stego line: sturdy"),
    (1003, 50003, [5, 10, 15, 22, 30, 40, 55], "rex line: costly, hits hard"),
    (1004, 50001, [3, 5, 8, 12, 16, 22, 30], "tutorial line: first level after four foods"),
    (1005, 50003, [4, 8, 12, 16, 22, 30, 40], "tournament line: guards against soldiers"),
    (1006, 50003, [3, 5, 8, 12, 17, 23, 31], "rival home line 1: rex, quicker to raise"),
    (1007, 50003, [2, 4, 7, 10, 14, 19, 26], "rival home line 2: rex, quick and longer reach"),
    (1008, 50003, [2, 4, 6, 9, 12, 16, 22], "rival home line 3: rex, quick, reach and an extra arrow weight"),
    (1009, 50003, [2, 3, 5, 8, 11, 14, 19], "rival home line 4: rex, quickest and strongest"),
]
# Arrow weight and reach of a first-level tower and the reach each level adds: strong enough that towers, not the
# clock, end most matches (weaker towers left a third of the matches tied at the game time).
TOWER_POWER_BASE = 3
TOWER_RANGE_BASE, TOWER_RANGE_STEP = 9.0, 1.3
LINE_STRENGTH = {1001: 0.0, 1002: 0.15, 1003: 0.3, 1004: 0.0, 1005: 0.35, 1006: 0.3, 1007: 0.45, 1008: 0.6,
                 1009: 0.75}


def gen_dino():
    dino_rows, build_rows = [], []
    for line_index, (build_id, entity, thresholds, comment) in enumerate(DINO_LINES, start=1):
        strength = LINE_STRENGTH[build_id]
        level_ids = []
        for level in range(7):
            dino_id = line_index * 1000 + level + 1
            level_ids.append(dino_id)
            archer = 0 if level == 0 else (ARCHER_ELITE if level >= 5 else ARCHER)
            # The strongest rival lines loose fire arrows from the first level: they keep hurting along their way.
            bullet = BULLET_HEAVY if level >= 5 or (strength >= 0.6 and level >= 1) else BULLET_ARROW
            power = 0 if level == 0 else (TOWER_POWER_BASE + (level - 1) // 2
                                          + (1 if strength >= 0.3 and level >= 4 else 0)
                                          + (1 if strength >= 0.6 and level >= 2 else 0))
            attack_range = round(TOWER_RANGE_BASE + level * TOWER_RANGE_STEP + strength * 2
                                 + (6 if strength >= 0.6 else 0), 1)
            attack_speed = round(max(0.6, 1.6 - level * 0.15 - strength), 2)
            archers = 3 if strength >= 0.6 and level >= 1 else min(3, 1 + level // 2)
            size = round(4.0 + level * 0.35, 2)
            dino_rows.append((
                dino_id, f"{comment.split(':')[0]}, level {level}",
                [entity, round(1.0 + level * 0.1, 2), archer, bullet, 100 + level * 50, power, attack_range,
                 attack_speed, archers, round(0.8 + level * 0.1, 2), thresholds[level],
                 (size, round(2.0 + level * 0.8, 2), size)],
            ))
        build_rows.append((build_id, comment, level_ids))
    write_table(TABLES, "Dino", [
        "EntityId", "CameraScale", "ArcherEntityId", "BulletId", "Hp", "Power", "AttrackRange", "AttrackSpeed",
        "AttrackCount", "ModuleScale", "UpgradeCount", "ColliderSize"], dino_rows)
    write_table(TABLES, "DinoBuildId", [f"Level{i}" for i in range(1, 8)], build_rows)


def gen_crossbow_and_bullets():
    write_table(TABLES, "Crossbow", [
        "EntityId", "BulletId", "Power", "AttrackRange", "AttrackSpeed", "UnlockCount", "UnlockFill"], [
        (101, "light crossbow", [61001, BULLET_ARROW, 2, 30.0, 2.4, 12, 4]),
        (102, "crossbow", [61001, BULLET_ARROW, 3, 34.0, 2.1, 14, 5]),
        (103, "heavy crossbow", [61001, BULLET_HEAVY, 4, 38.0, 1.9, 16, 6]),
    ])
    write_table(TABLES, "Bullet", ["EntityId", "IsMove", "MoveInterval", "IsDamageRange"], [
        (BULLET_CHAMP, "tournament player arrow", [60001, True, 0.35, False]),
        (BULLET_ARROW, "tower arrow", [60002, True, 0.6, False]),
        (BULLET_HEAVY, "tower fire arrow, hurts all it touches", [60003, True, 0.8, True]),
        (BULLET_ENEMY_ARROW, "enemy arrow", [60004, True, 0.7, False]),
        (BULLET_ENEMY_TOSS, "enemy club swing, short hop", [60005, True, 0.25, False]),
    ])


# ---------------------------------------------------------------------------------------------
# Enemies of the tournament.

def gen_enemies():
    write_table(TABLES, "Enemy", [
        "EnemyType", "EntityID", "Hp", "AttrackPower", "AttrackSpeed", "AttrackRange", "MoveSpeed", "WeaponId",
        "BulletId"], [
        # Light hits: a tournament's waves wear the player down over the match instead of ending it in its first minute.
        (1, "soldier", [2, 62001, 8, 1, 1.2, 2.0, 3.0, 62101, BULLET_ENEMY_TOSS]),
        (2, "archer", [4, 62002, 6, 1, 1.8, 8.0, 2.6, 62102, BULLET_ENEMY_ARROW]),
        (3, "brute", [2, 62003, 20, 3, 1.5, 2.5, 2.4, 62101, BULLET_ENEMY_TOSS]),
        (4, "elite archer", [4, 62004, 12, 2, 1.5, 9.0, 2.8, 62102, BULLET_ENEMY_ARROW]),
    ])
    # wave kinds: enemy, first wave after s, its size, period s, size, following waves
    kinds = [
        (101, "soldiers, light", [1, 4, 3, 14, 2, 4]),
        (102, "soldiers", [1, 3, 4, 12, 3, 5]),
        (103, "soldiers, heavy", [1, 3, 5, 10, 4, 6]),
        (201, "archers, light", [2, 10, 2, 16, 1, 4]),
        (202, "archers", [2, 8, 2, 14, 2, 5]),
        (203, "archers, heavy", [2, 6, 3, 12, 2, 6]),
        (301, "brutes", [3, 20, 1, 20, 1, 3]),
        (302, "brutes, heavy", [3, 15, 1, 15, 1, 4]),
        (401, "elite archers", [4, 25, 1, 20, 1, 3]),
    ]
    write_table(TABLES, "EnemyType", [
        "Enemy", "StartRefreshTime", "StartRefreshCount", "RefreshTime", "RefreshCount", "RefreshWave"], kinds)
    producers = [
        (1, "soldiers", [101, 0, 0, 0, 0, 0]),
        (2, "soldiers and archers", [101, 201, 0, 0, 0, 0]),
        (3, "soldiers, archers, brutes", [102, 201, 301, 0, 0, 0]),
        (4, "archer nest", [202, 0, 0, 0, 0, 0]),
        (5, "heavy assault", [103, 202, 302, 0, 0, 0]),
        (6, "siege", [102, 203, 301, 401, 0, 0]),
        (7, "last stand", [103, 203, 302, 401, 0, 0]),
    ]
    write_table(TABLES, "EnemyProduceId", [f"EnemyType{i}" for i in range(1, 7)], producers)


# ---------------------------------------------------------------------------------------------
# Food, food waves and props.

def gen_foods():
    rows = []
    for brick in range(BRICK_FIRST, BRICK_LAST + 1):
        public = brick in (20001, 20002)
        rows.append((brick, "camp-coloured brick" if public else "skin brick",
                     [brick, public, 0.5 if brick % 3 else 0.45]))
    write_table(TABLES, "Foods", ["EntityId", "UsePublicMat", "ModuleHeight"], rows)


FOOD_WAVE_TIMES = [8, 14, 18, 22, 25, 28, 30]  # seconds after the previous wave


def gen_food_refresh():
    types, plans = [], []
    camp_flags = lambda n: [i < n for i in range(6)]  # noqa: E731

    def add_plan(plan_id, comment, camps, camp_count, pub_count, public=True, times=FOOD_WAVE_TIMES):
        ids = []
        for wave, time in enumerate(times):
            type_id = plan_id * 10 + wave + 1
            ids.append(type_id)
            types.append((type_id, f"{comment}, wave {wave + 1}",
                          [time, 6.0, camp_count + wave // 3, *camp_flags(camps), public, 9.0,
                           pub_count + wave, (0.0, 0.0, 0.0)]))
        plans.append((plan_id, comment, ids + [0] * (7 - len(ids))))

    add_plan(1, "tutorial", 2, 6, 6, times=[6, 12, 15, 18, 20, 25, 30])
    for camps in range(2, 7):
        add_plan(camps, f"{camps} camps", camps, 8 if camps <= 3 else 7, 8 + camps)
        add_plan(10 + camps, f"{camps} camps, rich", camps, 10 if camps <= 3 else 9, 10 + camps * 2)
    add_plan(21, "tournament", 1, 10, 12, times=[5, 12, 15, 18, 20, 22, 25])
    write_table(TABLES, "FoodsRefreshType", [
        "Time", "RefreshRange", "RefreshCount", "Camp1", "Camp2", "Camp3", "Camp4", "Camp5", "Camp6", "PublicCamp",
        "PubRange", "PubCount", "PubPos"], types)
    write_table(TABLES, "FoodsRefreshId", [f"Type{i}" for i in range(1, 8)], plans)


PROP_KINDS = [(91001, "Heal"), (91003, "Shield"), (91005, "Speed"), (91007, "Food"), (91009, "Magnet")]


def gen_props():
    write_table(TABLES, "Prop", [
        "EntityID", "StartRefreshTime", "StartRefreshCount", "RefreshTime", "RefreshCount", "EmptyKeepTime",
        "BuffTime", "CaculateCount", "HideTips"], [
        (1001, "heal 6 at once", [91001, 20, 1, 35, 1, 12.0, 0.0, 6.0, False]),
        (1002, "shield 6 s, also a revive gift", [91003, 40, 1, 45, 1, 12.0, 6.0, 1.0, True]),
        (1003, "speed x1.5 for 8 s, also a revive gift", [91005, 15, 1, 30, 1, 12.0, 8.0, 1.5, True]),
        (1004, "eight bonus foods", [91007, 30, 1, 40, 1, 12.0, 0.0, 8.0, False]),
        (1005, "pickup radius 4 for 10 s", [91009, 25, 1, 40, 1, 12.0, 10.0, 4.0, True]),
    ])
    write_table(TABLES, "PropId", [f"Prop{i}" for i in range(1, 7)], [
        (1, "heal and speed", [1001, 1003, 0, 0, 0, 0]),
        (2, "heal, shield, speed, food", [1001, 1002, 1003, 1004, 0, 0]),
        (3, "all props", [1001, 1002, 1003, 1004, 1005, 0]),
        (4, "tournament", [1001, 1003, 1005, 0, 0, 0]),
    ])


# ---------------------------------------------------------------------------------------------
# Levels.

# Layout of each normal level in order; the camp count follows the layout.
_OPENING = ["Level_Arena2A", "Level_Arena3A", "Level_Arena2B", "Level_Arena3B", "Level_Arena4A"]
_CYCLE = ["Level_Arena3A", "Level_Arena4B", "Level_Arena2B", "Level_Arena5A", "Level_Arena3B", "Level_Arena4A",
          "Level_Arena6A", "Level_Arena2A", "Level_Arena4B", "Level_Arena5A", "Level_Arena3A", "Level_Arena6A"]
# Past the first cycle a duel comes once in twelve: a lone rival falls to the local player's towers too quickly.
_LATE_CYCLE = ["Level_Arena3A", "Level_Arena4B", "Level_Arena5A", "Level_Arena3B", "Level_Arena4A", "Level_Arena5A",
               "Level_Arena6A", "Level_Arena4B", "Level_Arena3B", "Level_Arena6A", "Level_Arena5A", "Level_Arena2B"]
NORMAL_LEVELS = 48
LEVEL_LAYOUTS = (_OPENING + _CYCLE + _LATE_CYCLE * 3)[:NORMAL_LEVELS]
# Seconds per match by camp count: with the stronger towers a match is decided well before these, so more camps add
# only a little time.
GAME_TIME = {2: 150, 3: 180, 4: 185, 5: 190, 6: 195}
BUILD_LINES = [1001, 1002, 1003]
# Level rows from which the rivals' home sites take the quicker, stronger rival lines: more arrows in the air around
# the rivals' camps as the levels go on.
RIVAL_HOME_LINES = [(6, 1006), (10, 1007), (14, 1008), (26, 1009)]


def rival_home_line(level):
    line = 0
    for first, build in RIVAL_HOME_LINES:
        if level >= first:
            line = build
    return line


def level_rivals(level, rivals):
    """Rung indices of the rivals of a level: the first rival is the strongest, the others trail it; the top rung is
    reached by level row 38."""
    top = min(LADDER_SIZE - 1, level * 11 // 38)
    return [max(0, top - (i % 3)) for i in range(rivals)]


def gen_levels():
    level_rows, camp_rows = [], []
    level_rows.append((-1, "tutorial", [
        "Level_Guide", 180, LOCAL_PLAYER, TUTORIAL_RIVAL, 0, 0, 0, 0, 2, 101, 0, 1, 30]))
    camp_rows.append((-1, "tutorial", [1, 2, 0, 0, 0, 0, 1004, 1004, 1004, 1004, 1004, 1004]))
    for level, layout in enumerate(LEVEL_LAYOUTS):
        camps, sites, _ = LAYOUT[layout]
        rungs = level_rivals(level, camps - 1)
        players = [local_player(level, camps)] + [LADDER_FIRST + r for r in rungs]
        players += [0] * (6 - len(players))
        crossbow = 101 if level < 12 else (102 if level < 28 else 103)
        crossbow_level = 2 if level < 20 else 1
        prop_plan = 0 if level < 2 else (1 if level < 8 else (2 if level < 20 else 3))
        food_plan = camps if level % 2 == 0 else 10 + camps
        start_foods = 30 + camps * 8
        level_rows.append((level, f"level {level + 1}, {camps} camps, rivals rung {max(rungs) + 1}", [
            layout, GAME_TIME[camps], *players, crossbow_level, crossbow, prop_plan, food_plan, start_foods]))
        site_camps = [i + 1 if i < camps else 0 for i in range(6)]
        # Neutral sites get the costlier lines as the game goes on; home sites rotate through all three.
        site_lines = []
        for i in range(6):
            if i < camps:
                if i > 0 and rival_home_line(level):
                    site_lines.append(rival_home_line(level))
                else:
                    site_lines.append(BUILD_LINES[(level + i) % 3] if level >= 6 else 1001)
            else:
                site_lines.append(BUILD_LINES[min(2, 1 + (level + i) % 2)] if level >= 4 else 1002)
        camp_rows.append((level, f"level {level + 1}, {layout}, {sites} sites", site_camps + site_lines))
    write_table(TABLES, "Level", [
        "AssetName", "GameTime", "PlayerCamp1", "PlayerCamp2", "PlayerCamp3", "PlayerCamp4", "PlayerCamp5",
        "PlayerCamp6", "CrossbowRefreshLevel", "CrossbowId", "PropId", "FoodRefreshId", "StarRefreshCount"],
        level_rows)
    return camp_rows


CHAMPIONSHIPS = [
    # layout, time, producers (one per spawn point), home sites
    ("Level_Champ1", 120, [1, 1], 1),
    ("Level_Champ1", 130, [2, 1], 1),
    ("Level_Champ2", 140, [2, 1, 4], 1),
    ("Level_Champ2", 150, [3, 2, 4], 1),
    ("Level_Champ1", 150, [3, 5], 1),
    ("Level_Champ3", 160, [3, 2, 4, 1], 2),
    ("Level_Champ2", 170, [5, 3, 6], 1),
    ("Level_Champ3", 180, [5, 6, 3, 4], 2),
    ("Level_Champ3", 200, [7, 6, 5, 7], 2),
]


def gen_championships(camp_rows):
    rows = []
    for champ_id, (layout, time, producers, home_sites) in enumerate(CHAMPIONSHIPS):
        _, sites, points = LAYOUT[layout]
        if len(producers) != points:
            raise SystemExit(f"championship {champ_id}: {len(producers)} producers for {points} spawn points")
        crossbow = 101 if champ_id < 3 else (102 if champ_id < 6 else 103)
        rows.append((champ_id, f"tournament {champ_id // 3 + 1}-{champ_id % 3 + 1}", [
            layout, time, 1, crossbow, 4, 21, 40, *(producers + [0] * (4 - len(producers)))]))
        site_camps = [1 if i < home_sites else 0 for i in range(6)]
        camp_rows.append((champ_id + 1001, f"tournament {champ_id}, {layout}", site_camps + [1005] * 6))
    write_table(TABLES, "ChampionShipLevel", [
        "AssetName", "GameTime", "CrossbowRefreshLevel", "CrossbowId", "PropId", "FoodRefreshId",
        "StarRefreshCount", "EnemyProduceId1", "EnemyProduceId2", "EnemyProduceId3", "EnemyProduceId4"], rows)
    write_table(TABLES, "LevelCamp", [f"CampType{i}" for i in range(1, 7)] + [f"DinoBuildID{i}" for i in range(1, 7)],
                camp_rows)


# ---------------------------------------------------------------------------------------------
# Front end: rewards, shop, names, colours, castle, themes.

def gen_rewards():
    rows = []
    helmets = list(range(12001, HELMET_LAST + 1))
    bricks = list(range(20003, BRICK_LAST + 1))
    orders = [[1, 2, 3], [2, 1, 3], [3, 1, 2], [1, 3, 2], [2, 3, 1], [3, 2, 1]]
    for n, level in enumerate(range(4, 101, 4)):
        gold = 150 + 50 * n
        rewards = [gold, helmets[(n * 2) % len(helmets)], bricks[n % len(bricks)]]
        rows.append((level, f"cards after level {level}", rewards + orders[n % len(orders)]))
    write_table(TABLES, "LevelReward", ["Reward1", "Reward2", "Reward3", "Get1", "Get2", "Get3"], rows)
    boxes = []
    for n, level in enumerate(range(5, 101, 5)):
        boxes.append((n + 1, f"box beside island {level}", [level, 100 + 40 * n, f"MapReward/Chest{n % 3 + 1}"]))
    write_table(TABLES, "MapRewardBox", ["Level", "Coin", "PreviewImagePath"], boxes)


def gen_shop():
    skins = [(SKIN_FIRST, "default skin", [1, 0, 1, 3, 0, 0])]
    progress = [(10002, 3, 34), (10003, 6, 25), (10004, 9, 20), (10005, 12, 20), (10006, 15, 17)]
    for skin, level, add in progress:
        skins.append((skin, f"earned by winning, {add}% a win", [4, level, 1, 3, 2, add]))
    for n, skin in enumerate(range(10007, SKIN_LAST + 1)):
        skins.append((skin, "unlocked by level, then videos", [5, 5 + 3 * n, 1, 3, 1 + n // 4, 0]))
    write_table(TABLES, "ShopPlayerSkin", [
        "UnlockType", "UnlockValue", "UseAtShop", "UnlockType1", "UnlockValue1", "ProgressAddOnce"], skins)
    helmets = [(HELMET_FIRST, "no helmet", [1, 0, 1])]
    helmets += [(h, "random gold unlock", [2, 0, 1]) for h in range(12001, HELMET_LAST + 1)]
    write_table(TABLES, "ShopPlayerDress", ["UnlockType", "UnlockValue", "UseAtShop"], helmets)
    bricks = [(20001, "camp colour, tournament look", [1, 0, 1]), (20002, "camp colour", [1, 0, 1])]
    bricks += [(b, "video unlock", [3, 2 + (b - 20003) // 2, 1]) for b in range(20003, BRICK_LAST + 1)]
    write_table(TABLES, "ShopPlayerWoodSkin", ["UnlockType", "UnlockValue", "UseAtShop"], bricks)
    # One price per purchase count: all 15 gold helmets, and one more row for the label after the last.
    prices = [(n, f"purchase {n}", [300 + 150 * (n - 1)]) for n in range(1, HELMET_LAST - HELMET_FIRST + 2)]
    write_table(TABLES, "ShopHelmetPrice", ["Price"], prices)


def gen_names():
    rows = [(1001 + i, n[0], list(n)) for i, n in enumerate(NAMES)]
    write_table(TABLES, "AIName", ["EnName", "CnName", "PuName", "SbyName", "YnName", "TiName"], rows)
    # Camp1..Camp6, the camp colours of the material manager (MatManager::DefaultCampColors), so a name, its
    # health bar and the player's body agree and stay apart under red-green colour blindness too.
    colours = [
        ("blue, the local player", "0072B2", "0072B2", "0072B2"),
        ("vermilion", "D55E00", "D55E00", "D55E00"),
        ("bluish green", "009E73", "009E73", "009E73"),
        ("yellow", "F0E442", "F0E442", "F0E442"),
        ("reddish purple", "CC79A7", "CC79A7", "CC79A7"),
        ("sky blue", "56B4E9", "56B4E9", "56B4E9"),
    ]
    write_table(TABLES, "NameColor", ["NameColor", "HpColor", "LoadNameColor"],
                [(1001 + i, c[0], list(c[1:])) for i, c in enumerate(colours)])


def gen_castle():
    prices = [200, 400, 600, 900, 1200, 1600, 2000, 2500, 3000, 3600, 4200, 0]
    sinking = ["-", "Tree01,Tree02", "Rock01", "Fence01,Fence02", "-", "Hut01", "Tree03,Rock02", "-",
               "Tower01", "Wall01,Wall02", "Gate01", "-"]
    rows = []
    for level in range(1, 13):
        offset = (round(-4 - level * 0.5, 1), round(6 + level * 0.8, 1), round(-8 - level * 0.7, 1))
        rows.append((level, f"castle level {level}", [
            fmt(offset), fmt((30.0, 45.0, 0.0)), prices[level - 1], level, level * 125, sinking[level - 1]]))
    write_table(TABLES, "Castle", ["CameraPosition", "CameraRotation", "Price", "Level", "Exp", "GoDownItems"], rows)


# Fog densities stay near the meadow's: thicker fog washes the far side of a zoomed-out arena into the fog colour.
THEMES = [
    (1, "Meadow", "BFE6FF", 0.010, (0.78, 0.88, 1.0), (0.70, 0.80, 0.70), (0.45, 0.50, 0.35)),
    (2, "Desert", "F2D9A6", 0.010, (1.0, 0.90, 0.72), (0.90, 0.78, 0.58), (0.60, 0.48, 0.32)),
    (3, "Snow", "E8F2FF", 0.008, (0.85, 0.92, 1.0), (0.80, 0.86, 0.95), (0.62, 0.68, 0.78)),
    (4, "Volcano", "8C5A4A", 0.012, (0.90, 0.55, 0.40), (0.65, 0.38, 0.30), (0.35, 0.20, 0.18)),
    (5, "Jungle", "A8D8A0", 0.010, (0.70, 0.90, 0.70), (0.50, 0.72, 0.45), (0.28, 0.40, 0.22)),
]


def gen_themes():
    rows = [(tid, name.lower(), [93000 + tid, (0.0, 0.0, 0.0), fog, density, sky, eq, gr])
            for tid, name, fog, density, sky, eq, gr in THEMES]
    write_table(TABLES, "Theme", ["EntityId", "Position", "FogColor", "FogDensity", "EvSkyColor", "EvEqColor",
                                  "EvGrColor"], rows)


# ---------------------------------------------------------------------------------------------
# Framework tables.

def gen_sound():
    ui = lambda asset: [asset, 0, False, 1.0, 0.0, 100.0]  # noqa: E731
    world = lambda asset, volume: [asset, 10, False, volume, 0.0, 60.0]  # noqa: E731
    rows = [
        (1001, "button press", ui("UI_Click")),
        (1002, "success form opens", ui("UI_Win")),
        (1003, "fail or revive form opens", ui("UI_Lose")),
        (1004, "tie form opens", ui("UI_Tie")),
        (1006, "own tower founded", world("Tower_Found", 1.0)),
        (1007, "own tower rises", world("Tower_LevelUp", 1.0)),
        (1008, "food lands on own build", world("Build_Drop", 0.6)),
        (1010, "buff taken", world("Buff_Get", 0.9)),
        (1011, "rank climb starts", ui("Rank_Climb")),
        (1012, "rank climb ends", ui("Rank_Done")),
    ]
    for i in range(1, 4):
        rows.append((2000 + i, f"food picked up {i}", world(f"Food_Pick{i}", 0.5)))
    for i in range(1, 4):
        rows.append((3000 + i, f"hurt or swing {i}", world(f"Hit{i}", 0.8)))
    for i in range(1, 4):
        rows.append((4000 + i, f"knocked over {i}", world(f"Knock{i}", 0.9)))
    write_table(TABLES, "Sound", ["AssetName", "Priority", "Loop", "Volume", "SpatialBlend", "MaxDistance"], rows)


def gen_uiform():
    forms = ["HomeForm", "GameForm", "SuccessForm", "FailForm", "TiedForm", "LoadForm", "SkinUnlockForm",
             "ReviveForm", "RankForm", "ShopForm", "GetRewardForm", "RewardForm", "LevelRewardForm", "PauseForm"]
    # The shop covers the home while it is open; the home resumes (and brings its view back) when it closes.
    rows = [(100 + i, name, [name, "Default", False, name == "ShopForm"]) for i, name in enumerate(forms)]
    write_table(TABLES, "UIForm", ["AssetName", "UIGroupName", "AllowMultiInstance", "PauseCoveredUIForm"], rows)


def main():
    gen_layouts()
    gen_entity()
    gen_player()
    gen_dino()
    gen_crossbow_and_bullets()
    gen_enemies()
    gen_foods()
    gen_food_refresh()
    gen_props()
    camp_rows = gen_levels()
    gen_championships(camp_rows)
    gen_rewards()
    gen_shop()
    gen_names()
    gen_castle()
    gen_themes()
    gen_sound()
    gen_uiform()


if __name__ == "__main__":
    main()
