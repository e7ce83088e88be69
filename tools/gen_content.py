#!/usr/bin/env python3
"""Writes the game's scenes (assets/Scenes/*.json) and entity prefabs (assets/Prefabs/*.json).

Run from anywhere: python3 tools/gen_content.py --game-components. The output is committed; rerun after editing
the shapes below. `--out DIR` writes the same files under DIR (laid out as the repository: DIR/assets/...,
DIR/tools/...) instead, which is how tools/check_generated.sh compares them with the committed ones; the layout
table is read from the repository either way. Besides the assets it writes tools/required_children.json (per asset, the child names the game looks
up) and tools/required_tags.json (per scene, the tags the level reader looks for); tests/content loads every
file through the asset loader and checks both lists.

Looks are bright low-poly primitives (docs/content.md, Looks); the names, child order and colliders are binding.
Nodes that carry one of the game's own scene components are tagged with the component's class name until the
game registers those types with the asset loader; `--game-components` also writes the component entries.
"""

import argparse
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LAYOUT_TABLE = os.path.join(ROOT, "assets", "Scenes", "Layouts.txt")

_parser = argparse.ArgumentParser(description="Writes the game's scenes and entity prefabs.")
_parser.add_argument("--game-components", action="store_true", help="also write the game's component entries")
_parser.add_argument("--out", metavar="DIR", help="write under DIR, laid out as the repository, instead of into it")
OPTIONS = _parser.parse_args()

OUT = os.path.abspath(OPTIONS.out) if OPTIONS.out else ROOT
ASSETS = os.path.join(OUT, "assets")
PREFABS = os.path.join(ASSETS, "Prefabs")
SCENES = os.path.join(ASSETS, "Scenes")
TOOLS = os.path.join(OUT, "tools")

WITH_GAME_COMPONENTS = OPTIONS.game_components

# Layers of the physics layer table (numbers, so the files load whatever layer names a loader knows).
DEFAULT, GROUND, BUILD, FOODS, MENU_SCENE = 0, 8, 9, 10, 13

# Camp colours of the material manager (MatManager::DefaultCampColors); the prefabs carry Camp1's in their camp
# slot. They stay apart under protanopia and deuteranopia too (tools/check_camp_colours.py).
CAMP_COLOURS = {
    "Public": "#e6e6e6",
    "Camp1": "#0072b2",
    "Camp2": "#d55e00",
    "Camp3": "#009e73",
    "Camp4": "#f0e442",
    "Camp5": "#cc79a7",
    "Camp6": "#56b4e9",
}
CAMP_SLOT = CAMP_COLOURS["Camp1"]
ENEMY_SLOT = CAMP_COLOURS["Camp2"]
SKIN = "#f2c9a0"
WOOD = "#b07a45"
DARK_WOOD = "#7a4e2a"
STONE = "#a8a29a"
DARK = "#3a3440"
WHITE = "#ffffff"
GOLD = "#ffc933"
FENCE = "#f4ede0"

REQUIRED = {}  # "Prefabs/<name>" or "Scenes/<name>" -> child names or paths
TAGS = {}  # "Scenes/<name>" -> tags


# ---------------------------------------------------------------------------------------------
# Node helpers


def r3(values):
    return [round(float(v), 4) + 0.0 for v in values]


def node(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, layer=None, active=None,
         prefab=None):
    n = {"name": name}
    if prefab is not None:
        n["prefab"] = prefab
    if tag is not None:
        n["tag"] = tag
    if layer is not None:
        n["layer"] = layer
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["position"] = r3(pos)
    if rot is not None:
        n["rotation"] = r3(rot)
    if scale is not None:
        n["scale"] = r3(scale if isinstance(scale, (list, tuple)) else [scale] * 3)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def mesh(primitive, size, *colours, shadows=None):
    c = {"type": "MeshRenderer", "primitive": primitive, "size": r3(size), "materials": list(colours or [WHITE])}
    if shadows is not None:
        c["castShadows"] = shadows
    return c


def part(name, primitive, size, colours, pos=(0, 0, 0), rot=None, children=None, active=None):
    if isinstance(colours, str):
        colours = [colours]
    return node(name, pos=pos, rot=rot, comps=[mesh(primitive, size, *colours)], children=children, active=active)


def box_collider(size, center=(0, 0, 0), trigger=False):
    c = {"type": "BoxCollider", "center": r3(center), "size": r3(size)}
    if trigger:
        c["isTrigger"] = True
    return c


def sphere_collider(radius, center=(0, 0, 0), trigger=False):
    c = {"type": "SphereCollider", "center": r3(center), "radius": radius}
    if trigger:
        c["isTrigger"] = True
    return c


def capsule_collider(radius, height, center=(0, 0, 0), trigger=False):
    c = {"type": "CapsuleCollider", "center": r3(center), "radius": radius, "height": height}
    if trigger:
        c["isTrigger"] = True
    return c


def kinematic_body():
    return {"type": "Rigidbody", "isKinematic": True, "useGravity": False}


def animator(states, default):
    return {
        "type": "Animator",
        "states": [{"name": n, "length": length, "loop": loop} for n, length, loop in states],
        "default": default,
    }


def text_mesh(text, size=1.0, colour=WHITE, font=32):
    return {"type": "TextMesh", "text": text, "characterSize": size, "fontSize": font, "color": colour}


def game_component(node_dict, type_name, fields=None):
    """Marks a node as the holder of one of the game's scene components (see the module docstring)."""
    if "tag" not in node_dict:
        node_dict["tag"] = type_name
    if WITH_GAME_COMPONENTS:
        entry = {"type": type_name}
        entry.update(fields or {})
        node_dict.setdefault("components", []).append(entry)
    return node_dict


def set_layer(n, layer):
    n["layer"] = layer
    for child in n.get("children", []):
        set_layer(child, layer)
    return n


def scalar(value):
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return json.dumps(value, ensure_ascii=False)


def compact(value, indent=0):
    """JSON with nested objects indented and lists of plain values on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        flat = all(not isinstance(v, dict) and not (isinstance(v, list) and any(isinstance(i, (dict, list)) for i in v))
                   for v in value.values())
        if flat:
            line = "{" + ", ".join(f"{json.dumps(k)}: {compact(v)}" for k, v in value.items()) + "}"
            if len(line) + len(pad) <= 110:
                return line
        items = [f'{pad}  {json.dumps(k)}: {compact(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(scalar(v) for v in value) + "]"
        items = [pad + "  " + compact(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return scalar(value)


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(compact(data) + "\n")


PREFAB_FILES = {}
SCENE_FILES = {}


def prefab(name, root, required=()):
    root["name"] = name
    PREFAB_FILES[name] = root
    REQUIRED["Prefabs/" + name] = list(required)


def scene(name, roots, required=(), tags=()):
    SCENE_FILES[name] = {"name": name, "roots": roots}
    REQUIRED["Scenes/" + name] = list(required)
    TAGS["Scenes/" + name] = list(tags)


# ---------------------------------------------------------------------------------------------
# Players, skins, helmets


PLAYER_STATES = [
    ("Ani_Idle", 1.2, True), ("Ani_Idle2", 1.2, True), ("Ani_Run", 0.6, True), ("Ani_Run2", 0.6, True),
    ("Ani_Hit", 0.7, False), ("Ani_Attack", 0.7, False), ("Ani_Cheering", 1.5, True), ("Ani_Death", 1.2, False),
]


def gen_player():
    # The shared arena body: sensors and anchors only; the skin entity attaches the visible model.
    root = node("Player", comps=[capsule_collider(0.5, 1.8, center=(0, 0.9, 0), trigger=True), kinematic_body()],
                children=[
                    node("HandNode", pos=(0, 1.0, -0.45)),
                    node("HUDNode", pos=(0, 2.6, 0)),
                    part("Shadow", "cylinder", (1.1, 0.02, 1.1), "#00000055", pos=(0, 0.01, 0)),
                ])
    prefab("Player", root, ["HandNode", "HUDNode"])


# Sixteen player looks: (name, head colour, arm/hand colour, leg colour, accent, extras). The body's slot 0 is the
# camp colour, so every skin still reads as its camp; the silhouette and the colours round it tell skins apart.
SKIN_LOOKS = [
    ("Kid", SKIN, SKIN, "#3d5a80", "#8d5524", "hair"),
    ("Ninja", "#2b2d42", "#2b2d42", "#2b2d42", "#e63946", "ninja"),
    ("Knight", "#ced4da", "#adb5bd", "#6c757d", GOLD, "knight"),
    ("Robot", "#b8c0cc", "#8d99ae", "#5c677d", "#00e5ff", "robot"),
    ("Cat", "#ffb347", "#ffb347", "#ffb347", "#ffffff", "cat"),
    ("Bear", "#8d5b3a", "#8d5b3a", "#6b4226", "#e9c9a6", "bear"),
    ("Pirate", SKIN, SKIN, "#2b2d42", "#d62828", "pirate"),
    ("Frog", "#70e000", "#70e000", "#38b000", "#ffffff", "frog"),
    ("Astronaut", "#f8f9fa", "#f8f9fa", "#dee2e6", "#ff9f1c", "astronaut"),
    ("Viking", SKIN, SKIN, "#6b4226", "#ff7b00", "viking"),
    ("Wizard", SKIN, "#7b2cbf", "#5a189a", "#ffffff", "wizard"),
    ("Penguin", "#22223b", "#22223b", "#ff9f1c", "#ffffff", "penguin"),
    ("Alien", "#9ef01a", "#9ef01a", "#70e000", "#240046", "alien"),
    ("DinoSuit", "#2dc653", "#2dc653", "#2dc653", "#ffd60a", "dino"),
    ("Panda", "#ffffff", "#22223b", "#22223b", "#22223b", "panda"),
    ("King", SKIN, GOLD, "#7b2cbf", "#d00000", "king"),
]
HEAD_SIZE = 0.72  # a big round head: the chibi proportions that read from the match camera


def head_extras(kind, head, accent):
    """Children of the head (its centre at the origin, radius HEAD_SIZE / 2)."""
    r = HEAD_SIZE / 2
    eye = DARK
    parts = []
    if kind == "hair":
        parts += [part("Hair", "sphere", (0.76, 0.42, 0.76), accent, pos=(0, 0.16, -0.04)),
                  part("Fringe", "box", (0.5, 0.12, 0.2), accent, pos=(0.05, 0.27, 0.24), rot=(20, 0, -10))]
    elif kind == "ninja":
        parts += [part("Mask", "box", (0.62, 0.16, 0.2), SKIN, pos=(0, 0.04, 0.27)),
                  part("Band", "cylinder", (0.76, 0.1, 0.76), accent, pos=(0, 0.17, 0)),
                  part("Tails", "box", (0.08, 0.36, 0.05), accent, pos=(0.12, 0.02, -0.38), rot=(30, 0, 25))]
    elif kind == "knight":
        parts += [part("Visor", "box", (0.5, 0.06, 0.12), DARK, pos=(0, 0.04, 0.33)),
                  part("Ridge", "box", (0.08, 0.24, 0.62), accent, pos=(0, 0.32, 0))]
        eye = None
    elif kind == "robot":
        parts += [part("Screen", "box", (0.56, 0.34, 0.1), "#14213d", pos=(0, 0.02, 0.32)),
                  part("Antenna", "cylinder", (0.05, 0.3, 0.05), DARK, pos=(0, 0.46, 0)),
                  part("Bulb", "sphere", (0.14, 0.14, 0.14), "#ff006e", pos=(0, 0.62, 0))]
        eye = accent
    elif kind == "cat":
        parts += [part("EarL", "cone", (0.22, 0.3, 0.14), head, pos=(-0.2, 0.36, 0), rot=(0, 0, 18)),
                  part("EarR", "cone", (0.22, 0.3, 0.14), head, pos=(0.2, 0.36, 0), rot=(0, 0, -18)),
                  part("Muzzle", "sphere", (0.32, 0.2, 0.16), accent, pos=(0, -0.08, 0.3)),
                  part("Nose", "sphere", (0.08, 0.06, 0.06), "#ff5d8f", pos=(0, -0.02, 0.37))]
    elif kind == "bear":
        parts += [part("EarL", "sphere", (0.2, 0.2, 0.1), head, pos=(-0.25, 0.3, 0)),
                  part("EarR", "sphere", (0.2, 0.2, 0.1), head, pos=(0.25, 0.3, 0)),
                  part("Snout", "sphere", (0.3, 0.22, 0.2), accent, pos=(0, -0.08, 0.3)),
                  part("Nose", "sphere", (0.1, 0.07, 0.07), DARK, pos=(0, -0.03, 0.4))]
    elif kind == "pirate":
        parts += [part("Bandana", "sphere", (0.76, 0.36, 0.76), accent, pos=(0, 0.18, -0.02)),
                  part("Patch", "box", (0.14, 0.12, 0.05), DARK, pos=(0.12, 0.05, 0.33)),
                  part("Beard", "sphere", (0.42, 0.26, 0.22), "#5e3023", pos=(0, -0.2, 0.22))]
    elif kind == "frog":
        parts += [part("EyeBulbL", "sphere", (0.24, 0.24, 0.24), head, pos=(-0.16, 0.3, 0.12)),
                  part("EyeBulbR", "sphere", (0.24, 0.24, 0.24), head, pos=(0.16, 0.3, 0.12)),
                  part("Mouth", "box", (0.42, 0.04, 0.06), "#9d0208", pos=(0, -0.08, 0.34))]
    elif kind == "astronaut":
        parts += [part("Visor", "sphere", (0.56, 0.4, 0.24), "#1d3557", pos=(0, 0.02, 0.26)),
                  part("Glare", "box", (0.12, 0.08, 0.02), "#a8dadc", pos=(-0.12, 0.1, 0.38))]
        eye = None
    elif kind == "viking":
        parts += [part("Beard", "cone", (0.5, 0.44, 0.3), accent, pos=(0, -0.3, 0.2), rot=(180, 0, 0)),
                  part("Hair", "sphere", (0.74, 0.34, 0.74), accent, pos=(0, 0.2, -0.06)),
                  part("Nose", "sphere", (0.1, 0.1, 0.1), "#e8a87c", pos=(0, -0.02, 0.36))]
    elif kind == "wizard":
        parts += [part("Beard", "cone", (0.5, 0.6, 0.3), accent, pos=(0, -0.36, 0.18), rot=(180, 0, 0)),
                  part("Brows", "box", (0.42, 0.05, 0.05), accent, pos=(0, 0.13, 0.33))]
    elif kind == "penguin":
        parts += [part("Face", "sphere", (0.5, 0.46, 0.2), WHITE, pos=(0, -0.02, 0.26)),
                  part("Beak", "cone", (0.14, 0.2, 0.14), "#ff9f1c", pos=(0, -0.06, 0.42), rot=(90, 0, 0))]
    elif kind == "alien":
        parts += [part("AntennaL", "cylinder", (0.04, 0.3, 0.04), head, pos=(-0.14, 0.44, 0), rot=(0, 0, 20)),
                  part("AntennaR", "cylinder", (0.04, 0.3, 0.04), head, pos=(0.14, 0.44, 0), rot=(0, 0, -20)),
                  part("Tip", "sphere", (0.12, 0.12, 0.12), "#ff006e", pos=(0.2, 0.6, 0))]
        eye = accent
    elif kind == "dino":
        parts += [part("Snout", "box", (0.5, 0.26, 0.3), head, pos=(0, -0.08, 0.3)),
                  part("Spike1", "cone", (0.16, 0.22, 0.16), accent, pos=(0, 0.38, 0)),
                  part("Spike2", "cone", (0.14, 0.2, 0.14), accent, pos=(0, 0.28, -0.26), rot=(-50, 0, 0)),
                  part("Tooth", "cone", (0.06, 0.08, 0.06), WHITE, pos=(0.12, -0.24, 0.4), rot=(180, 0, 0))]
    elif kind == "panda":
        parts += [part("EarL", "sphere", (0.2, 0.2, 0.1), DARK, pos=(-0.25, 0.3, 0)),
                  part("EarR", "sphere", (0.2, 0.2, 0.1), DARK, pos=(0.25, 0.3, 0)),
                  part("PatchL", "sphere", (0.16, 0.2, 0.06), DARK, pos=(-0.12, 0.04, 0.32)),
                  part("PatchR", "sphere", (0.16, 0.2, 0.06), DARK, pos=(0.12, 0.04, 0.32))]
        eye = WHITE
    elif kind == "king":
        parts += [part("Beard", "sphere", (0.5, 0.32, 0.26), "#f1faee", pos=(0, -0.2, 0.2)),
                  part("Moustache", "box", (0.36, 0.07, 0.07), "#f1faee", pos=(0, -0.07, 0.35))]
    if eye is not None:
        z = r * 0.88
        parts = [part("EyeL", "sphere", (0.1, 0.13, 0.08), eye, pos=(-0.13, 0.04, z)),
                 part("EyeR", "sphere", (0.1, 0.13, 0.08), eye, pos=(0.13, 0.04, z))] + parts
    return parts


def body_extras(kind, accent):
    """Children of the body (its centre at the origin; the capsule is 0.7 across, 1.1 tall)."""
    belt = [part("Belt", "cylinder", (0.74, 0.1, 0.66), accent, pos=(0, -0.2, 0))]
    extras = {
        "hair": [part("Backpack", "box", (0.46, 0.5, 0.22), "#ffb703", pos=(0, 0.05, -0.36))],
        "ninja": belt + [part("Sword", "box", (0.08, 0.8, 0.06), "#adb5bd", pos=(0.15, 0.1, -0.36), rot=(0, 0, 35))],
        "knight": [part("PadL", "sphere", (0.32, 0.22, 0.32), "#adb5bd", pos=(-0.34, 0.38, 0)),
                   part("PadR", "sphere", (0.32, 0.22, 0.32), "#adb5bd", pos=(0.34, 0.38, 0)),
                   part("Crest", "box", (0.26, 0.3, 0.04), accent, pos=(0, 0.08, 0.32))],
        "robot": [part("Panel", "box", (0.36, 0.26, 0.06), "#14213d", pos=(0, 0.1, 0.32)),
                  part("Light", "sphere", (0.1, 0.1, 0.05), accent, pos=(0, 0.1, 0.35))],
        "cat": [part("Tail", "capsule", (0.12, 0.7, 0.12), "#ffb347", pos=(0, -0.3, -0.45), rot=(-50, 0, 0)),
                part("Bell", "sphere", (0.14, 0.14, 0.14), GOLD, pos=(0, 0.45, 0.3))],
        "bear": [part("Belly", "sphere", (0.5, 0.6, 0.2), "#e9c9a6", pos=(0, -0.05, 0.24))],
        "pirate": belt + [part("Buckle", "box", (0.16, 0.14, 0.05), GOLD, pos=(0, -0.2, 0.34))],
        "frog": [part("Belly", "sphere", (0.5, 0.56, 0.2), "#d8f3dc", pos=(0, -0.08, 0.24))],
        "astronaut": [part("Tank", "capsule", (0.36, 0.6, 0.26), "#dee2e6", pos=(0, 0.05, -0.38)),
                      part("Badge", "box", (0.2, 0.14, 0.04), accent, pos=(0.14, 0.2, 0.32))],
        "viking": belt + [part("Shield", "cylinder", (0.6, 0.06, 0.6), "#bc6c25", pos=(0, 0.05, -0.38),
                                rot=(90, 0, 0))],
        "wizard": [part("Sash", "box", (0.12, 0.95, 0.06), "#5a189a", pos=(0, 0.0, 0.3), rot=(0, 0, 35)),
                   part("Star", "sphere", (0.14, 0.14, 0.05), GOLD, pos=(0, 0.2, 0.33))],
        "penguin": [part("Belly", "sphere", (0.52, 0.7, 0.2), WHITE, pos=(0, -0.05, 0.24))],
        "alien": [part("Ring", "cylinder", (0.78, 0.08, 0.7), accent, pos=(0, 0.2, 0))],
        "dino": [part("Tail", "cone", (0.34, 0.8, 0.34), "#2dc653", pos=(0, -0.35, -0.5), rot=(-110, 0, 0)),
                 part("BackSpike", "cone", (0.16, 0.24, 0.16), accent, pos=(0, 0.2, -0.33), rot=(-90, 0, 0)),
                 part("Belly", "sphere", (0.46, 0.56, 0.2), accent, pos=(0, -0.08, 0.24))],
        "panda": [part("Belly", "sphere", (0.5, 0.56, 0.2), WHITE, pos=(0, -0.08, 0.24))],
        "king": [part("Cloak", "box", (0.5, 0.6, 0.06), accent, pos=(0, 0.12, -0.34)),
                 part("Collar", "cylinder", (0.8, 0.14, 0.72), WHITE, pos=(0, 0.42, 0))],
    }
    return extras[kind]


def gen_skins():
    for skin_id, (_, head, arm, leg, accent, kind) in zip(range(10001, 10017), SKIN_LOOKS):
        hand = head if kind not in ("knight", "robot", "astronaut", "king") else arm
        if kind in ("ninja", "penguin", "panda"):
            hand = arm
        shoe = "#4a4e69" if kind not in ("penguin", "frog", "dino") else leg
        head_shape = "box" if kind == "robot" else "sphere"
        head_size = (0.66, 0.6, 0.62) if kind == "robot" else (HEAD_SIZE,) * 3
        # Slot 0 of the body is the camp slot the material manager repaints; slot 1 the skin's own colour.
        children = [
            part("Body", "capsule", (0.72, 1.1, 0.62), [CAMP_SLOT, accent], pos=(0, 0.95, 0),
                 children=body_extras(kind, accent)),
            part("Head", head_shape, head_size, head, pos=(0, 1.75, 0), children=head_extras(kind, head, accent)),
            part("ArmL", "capsule", (0.22, 0.6, 0.22), arm, pos=(-0.45, 1.0, 0), rot=(0, 0, -15), children=[
                part("HandL", "sphere", (0.22, 0.22, 0.22), hand, pos=(0, -0.3, 0))]),
            part("ArmR", "capsule", (0.22, 0.6, 0.22), arm, pos=(0.45, 1.0, 0), rot=(0, 0, 15), children=[
                part("HandR", "sphere", (0.22, 0.22, 0.22), hand, pos=(0, -0.3, 0))]),
            part("LegL", "capsule", (0.26, 0.55, 0.26), leg, pos=(-0.17, 0.3, 0), children=[
                part("ShoeL", "box", (0.26, 0.14, 0.36), shoe, pos=(0, -0.2, 0.05))]),
            part("LegR", "capsule", (0.26, 0.55, 0.26), leg, pos=(0.17, 0.3, 0), children=[
                part("ShoeR", "box", (0.26, 0.14, 0.36), shoe, pos=(0, -0.2, 0.05))]),
            node("Cappoint", pos=(0, 2.02, 0)),
            node("FirePoint", pos=(0.5, 1.05, 0.35)),
        ]
        root = node("Skin", comps=[animator(PLAYER_STATES, "Ani_Idle")], children=children)
        prefab(f"Skin_{skin_id}", root, ["Cappoint", "FirePoint"])


def helmet_shape(index):
    """Fifteen hats round the head's crown (the origin is the Cappoint, near the top of the head)."""
    red, blue, green, purple, pink = "#e63946", "#3a86ff", "#2a9d8f", "#7b2cbf", "#ff8fab"
    shapes = {
        1: [part("Cap", "cone", (0.5, 0.6, 0.5), "#ff006e", pos=(0, 0.3, 0)),  # party hat
            part("Pompom", "sphere", (0.16, 0.16, 0.16), "#ffd60a", pos=(0, 0.62, 0)),
            part("Stripe", "cylinder", (0.4, 0.06, 0.4), "#ffd60a", pos=(0, 0.16, 0))],
        2: [part("Brim", "cylinder", (0.86, 0.05, 0.86), DARK, pos=(0, 0.02, 0)),  # top hat
            part("Crown", "cylinder", (0.52, 0.5, 0.52), DARK, pos=(0, 0.27, 0)),
            part("Band", "cylinder", (0.54, 0.1, 0.54), red, pos=(0, 0.08, 0))],
        3: [part("Dome", "sphere", (0.8, 0.46, 0.8), "#adb5bd", pos=(0, 0.0, 0)),  # viking horns
            part("HornL", "cone", (0.14, 0.42, 0.14), "#fff3b0", pos=(-0.38, 0.22, 0), rot=(0, 0, 40)),
            part("HornR", "cone", (0.14, 0.42, 0.14), "#fff3b0", pos=(0.38, 0.22, 0), rot=(0, 0, -40)),
            part("Rim", "cylinder", (0.82, 0.08, 0.82), GOLD, pos=(0, -0.08, 0))],
        4: [part("Band", "cylinder", (0.62, 0.18, 0.62), GOLD, pos=(0, 0.06, 0))] + [  # crown
            part(f"Spike{k + 1}", "cone", (0.14, 0.24, 0.14), GOLD,
                 pos=(0.25 * math.cos(k * math.tau / 5), 0.26, 0.25 * math.sin(k * math.tau / 5))) for k in range(5)]
           + [part("Jewel", "sphere", (0.1, 0.1, 0.06), red, pos=(0, 0.07, 0.31))],
        5: [part("Helm", "sphere", (0.8, 0.56, 0.8), "#ced4da", pos=(0, 0.0, 0)),  # knight helm with plume
            part("Plume", "capsule", (0.14, 0.46, 0.34), red, pos=(0, 0.36, -0.06)),
            part("Nasal", "box", (0.06, 0.24, 0.06), "#adb5bd", pos=(0, -0.14, 0.4))],
        6: [part("Brim", "cylinder", (1.1, 0.05, 0.9), "#a0522d", pos=(0, 0.0, 0)),  # cowboy hat
            part("Crown", "capsule", (0.5, 0.34, 0.44), "#a0522d", pos=(0, 0.15, 0)),
            part("Band", "cylinder", (0.52, 0.06, 0.46), DARK, pos=(0, 0.06, 0))],
        7: [part("Beanie", "sphere", (0.78, 0.5, 0.78), green, pos=(0, 0.0, 0)),  # beanie
            part("Cuff", "cylinder", (0.8, 0.12, 0.8), "#e9f5db", pos=(0, -0.1, 0)),
            part("Pompom", "sphere", (0.22, 0.22, 0.22), "#e9f5db", pos=(0, 0.26, 0))],
        8: [part("Cap", "sphere", (0.76, 0.4, 0.76), blue, pos=(0, 0.0, 0)),  # propeller cap
            part("Stem", "cylinder", (0.05, 0.18, 0.05), DARK, pos=(0, 0.24, 0)),
            part("BladeA", "box", (0.6, 0.03, 0.1), "#ffd60a", pos=(0, 0.33, 0), rot=(0, 30, 0)),
            part("BladeB", "box", (0.6, 0.03, 0.1), red, pos=(0, 0.33, 0), rot=(0, 120, 0))],
        9: [part("Band", "cylinder", (0.64, 0.2, 0.64), WHITE, pos=(0, 0.06, 0)),  # chef toque
            part("Puff", "sphere", (0.78, 0.46, 0.78), WHITE, pos=(0, 0.36, 0))],
        10: [part("Cap", "sphere", (0.76, 0.42, 0.76), red, pos=(0, 0.0, 0)),  # baseball cap
             part("Visor", "cylinder", (0.5, 0.04, 0.4), red, pos=(0, -0.06, 0.34)),
             part("Button", "sphere", (0.08, 0.08, 0.08), WHITE, pos=(0, 0.2, 0))],
        11: [part("Brim", "cylinder", (1.0, 0.05, 1.0), purple, pos=(0, 0.0, 0)),  # wizard hat
             part("Cone", "cone", (0.56, 0.8, 0.56), purple, pos=(0, 0.42, 0), rot=(-8, 0, 0)),
             part("Star", "sphere", (0.12, 0.12, 0.06), GOLD, pos=(0, 0.3, 0.22))],
        12: [part("Kabuto", "sphere", (0.82, 0.5, 0.82), "#9d0208", pos=(0, 0.0, 0)),  # samurai helm
             part("CrestL", "box", (0.06, 0.4, 0.06), GOLD, pos=(-0.12, 0.36, 0.24), rot=(0, 0, 25)),
             part("CrestR", "box", (0.06, 0.4, 0.06), GOLD, pos=(0.12, 0.36, 0.24), rot=(0, 0, -25)),
             part("Guard", "cylinder", (0.9, 0.06, 0.9), DARK, pos=(0, -0.12, 0))],
        13: [part("Wreath", "cylinder", (0.7, 0.08, 0.7), "#52b788", pos=(0, 0.02, 0))] + [  # flower crown
            part(f"Flower{k + 1}", "sphere", (0.14, 0.12, 0.14), c,
                 pos=(0.33 * math.cos(k * math.tau / 5), 0.07, 0.33 * math.sin(k * math.tau / 5)))
            for k, c in enumerate([pink, "#ffd60a", WHITE, pink, "#ffd60a"])],
        14: [part("Band", "cylinder", (0.7, 0.06, 0.7), pink, pos=(0, 0.0, 0)),  # bunny ears
             part("EarL", "capsule", (0.14, 0.56, 0.08), WHITE, pos=(-0.14, 0.3, 0), rot=(0, 0, 10)),
             part("EarR", "capsule", (0.14, 0.56, 0.08), WHITE, pos=(0.14, 0.3, 0), rot=(0, 0, -10)),
             part("Inner", "capsule", (0.07, 0.4, 0.04), pink, pos=(0.14, 0.3, 0.04), rot=(0, 0, -10))],
        15: [part("Hat", "cone", (0.66, 0.62, 0.66), "#d00000", pos=(0, 0.3, -0.04), rot=(-18, 0, 0)),  # santa
             part("Fur", "cylinder", (0.74, 0.14, 0.74), WHITE, pos=(0, 0.0, 0)),
             part("Pompom", "sphere", (0.2, 0.2, 0.2), WHITE, pos=(0, 0.54, -0.22))],
    }
    return shapes[index]


def gen_helmets():
    prefab("Helmet_12000", node("Helmet"))  # the bare head shows nothing
    for helmet_id in range(12001, 12016):
        prefab(f"Helmet_{helmet_id}", node("Helmet", children=helmet_shape(helmet_id - 12000)))


def gen_weapons():
    club = node("Weapon", children=[
        part("Handle", "cylinder", (0.1, 0.6, 0.1), WOOD, pos=(0, 0.3, 0)),
        part("Head", "capsule", (0.25, 0.45, 0.25), DARK_WOOD, pos=(0, 0.75, 0)),
    ])
    prefab("Weapon_Club", club)

    def bow(colour):
        return node("Weapon", children=[
            part("Limb", "cylinder", (0.08, 1.0, 0.08), colour, pos=(0, 0, 0)),
            part("TipTop", "sphere", (0.12, 0.12, 0.12), colour, pos=(0, 0.5, -0.08)),
            part("TipBottom", "sphere", (0.12, 0.12, 0.12), colour, pos=(0, -0.5, -0.08)),
            part("String", "cylinder", (0.02, 1.0, 0.02), WHITE, pos=(0, 0, -0.12)),
        ])

    prefab("Weapon_Bow", bow(DARK_WOOD))
    prefab("Weapon_PlayerBow", bow(GOLD))


# ---------------------------------------------------------------------------------------------
# Towers and archers

LINES = {
    "Tower_Raptor": ("raptor", "#7ddc4f", "#2f7a2a", "#ffd23f"),
    "Tower_Stego": ("stego", "#ffb03b", "#b8601c", "#ff5d3a"),
    "Tower_Rex": ("rex", "#e4584a", "#7a2430", "#ffd23f"),
}
# Body box of each level (the level's ColliderSize in the Dino table).
LEVEL_HEIGHT = [2.0, 2.8, 3.6, 4.4, 5.2, 6.0, 6.8]
ARCHERS_PER_LEVEL = [0, 1, 2, 2, 3, 3, 4]
# How big the dinosaur of each level is drawn (1 = the unit model below); the deck on its back stays at
# LEVEL_HEIGHT, where the archers stand.
DINO_SCALE = [0.0, 0.95, 1.17, 1.39, 1.61, 1.83, 2.05]
BACK_HEIGHT = {"raptor": 2.1, "stego": 2.15, "rex": 2.75}  # top of the back over the deck's centre, unit model


def mix(colour, other, t):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def scaled(n, s):
    """Scales a part tree built in unit-model metres by s (positions and mesh sizes; rotations stay)."""
    if "position" in n:
        n["position"] = r3([v * s for v in n["position"]])
    for c in n.get("components", []):
        if c.get("type") == "MeshRenderer":
            c["size"] = r3([v * s for v in c["size"]])
    for child in n.get("children", []):
        scaled(child, s)
    return n


def quat_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def euler_quat(degrees):
    """The game's Euler convention: z, then x, then y (w, x, y, z)."""
    def axis(angle, i):
        half = math.radians(angle) / 2
        q = [math.cos(half), 0.0, 0.0, 0.0]
        q[1 + i] = math.sin(half)
        return tuple(q)
    x, y, z = degrees
    return quat_mul(axis(y, 1), quat_mul(axis(x, 0), axis(z, 2)))


def quat_rotate(q, v):
    w, x, y, z = q
    p = quat_mul(quat_mul(q, (0.0, *v)), (w, -x, -y, -z))
    return p[1:]


def node_quat(n):
    rot = n.get("rotation")
    if rot is None:
        return (1.0, 0.0, 0.0, 0.0)
    if isinstance(rot, dict):
        return (rot["w"], rot["x"], rot["y"], rot["z"])
    return euler_quat(rot)


def quat_field(q):
    w, x, y, z = q
    if w < 0:
        w, x, y, z = -w, -x, -y, -z
    return {"x": round(x, 5) + 0.0, "y": round(y, 5) + 0.0, "z": round(z, 5) + 0.0, "w": round(w, 5) + 0.0}


def flatten_parts(n, at=(0.0, 0.0, 0.0), turn=(1.0, 0.0, 0.0, 0.0)):
    """Every mesh of a part tree with its place and turn in the tree's parent: [(name, mesh, place, turn)].
    The trees are rigid (no node scale), so places and turns compose."""
    local = n.get("position", (0, 0, 0))
    place = tuple(a + b for a, b in zip(at, quat_rotate(turn, local)))
    rotation = quat_mul(turn, node_quat(n))
    out = [(n["name"], c, place, rotation) for c in n.get("components", []) if c.get("type") == "MeshRenderer"]
    for child in n.get("children", []):
        out += flatten_parts(child, place, rotation)
    return out


def placed_mesh(mesh_component, place, turn):
    """A mesh of its object placed and turned in it: how a level model carries its body."""
    c = dict(mesh_component)
    c["center"] = r3(place)
    if abs(turn[0]) < 0.99999:
        c["rotation"] = quat_field(turn)
    return c


def placed_part(name, mesh_component, place, turn):
    n = node(name, pos=place, comps=[mesh_component])
    if abs(turn[0]) < 0.99999:
        n["rotation"] = quat_field(turn)
    return n


def foundation_pieces():
    # Level 0: a nest of stones round a spotted egg, the piece count of the first build step.
    return [
        part("Stone1", "box", (1.5, 0.6, 1.5), STONE, pos=(-0.9, 0.3, -0.9), rot=(0, 12, 0)),
        part("Stone2", "box", (1.5, 0.7, 1.5), "#b8b2a7", pos=(0.9, 0.35, -0.9), rot=(0, -8, 0)),
        part("Stone3", "box", (1.5, 0.55, 1.5), "#b8b2a7", pos=(-0.9, 0.28, 0.9), rot=(0, 5, 0)),
        part("Stone4", "box", (1.5, 0.65, 1.5), STONE, pos=(0.9, 0.33, 0.9), rot=(0, -15, 0)),
        part("Egg", "sphere", (1.1, 1.4, 1.1), "#fff3d6", pos=(0, 1.2, 0), children=[
            part("SpotA", "sphere", (0.3, 0.3, 0.1), "#7ddc4f", pos=(0.25, 0.2, 0.48)),
            part("SpotB", "sphere", (0.24, 0.24, 0.1), "#ffb03b", pos=(-0.3, -0.15, 0.47)),
            part("SpotC", "sphere", (0.26, 0.26, 0.1), "#e4584a", pos=(0.05, -0.35, -0.5)),
            part("Straw", "cylinder", (1.7, 0.25, 1.7), "#e9c46a", pos=(0, -0.62, 0))]),
    ]


def dino_pieces(kind, main, dark, accent, level):
    """Pieces of the dinosaur of a level, bottom up (they appear in this order as the level fills). From level to
    level the beast grows and gains teeth, claws, spikes and horns; its colour deepens."""
    s = DINO_SCALE[level]
    fierce = level
    skin = mix(mix(main, WHITE, 0.25), dark, 0.12 * (level - 1))
    belly = mix(skin, "#fff3d6", 0.55)
    eye = DARK if fierce < 5 else "#ff1f1f"
    pieces = []

    def teeth(width, z, y=0.0, count=None):
        return part("Teeth", "box", (width, 0.12, 0.1), WHITE, pos=(0, y, z))

    if kind == "raptor":
        for side, name in ((-1, "LegL"), (1, "LegR")):
            foot = [part("Foot", "box", (0.42, 0.16, 0.7), dark, pos=(0, -0.6, 0.2))]
            if fierce >= 2:
                foot.append(part("Claw", "cone", (0.14, 0.36, 0.14), WHITE, pos=(0, -0.45, 0.5), rot=(70, 0, 0)))
            pieces.append(part(name, "capsule", (0.5, 1.35, 0.56), skin, pos=(0.38 * side, 0.72, -0.1),
                               children=foot))
        stripes = [part(f"Stripe{k + 1}", "box", (0.9, 0.1, 0.22), dark, pos=(0, 0.58, 0.55 - 0.55 * k))
                   for k in range(2 if fierce >= 3 else 0)]
        pieces.append(part("Body", "capsule", (1.2, 2.3, 1.2), skin, pos=(0, 1.55, 0), rot=(80, 0, 0), children=[
            part("Belly", "sphere", (0.9, 1.5, 0.6), belly, pos=(0, 0, -0.32))] + [
            part(st["name"], "box", (0.9, 0.1, 0.22), dark, pos=(0, 0.55 - 0.55 * k, 0.58))
            for k, st in enumerate(stripes)]))
        pieces.append(part("Tail", "cone", (0.8, 2.3, 0.8), skin, pos=(0, 1.65, -2.0), rot=(-97, 0, 0)))
        pieces.append(part("Neck", "capsule", (0.58, 1.2, 0.58), skin, pos=(0, 2.2, 1.05), rot=(35, 0, 0)))
        head = [part("EyeL", "sphere", (0.18, 0.2, 0.18), eye, pos=(-0.36, 0.12, 0.05)),
                part("EyeR", "sphere", (0.18, 0.2, 0.18), eye, pos=(0.36, 0.12, 0.05)),
                part("Jaw", "box", (0.62, 0.22, 0.95), dark, pos=(0, -0.36, 0.08))]
        if fierce >= 2:
            head.append(teeth(0.6, 0.5, -0.22))
        if fierce >= 4:
            head.append(part("Crest", "cone", (0.2, 0.5, 0.6), accent, pos=(0, 0.42, -0.1)))
        pieces.append(part("Head", "box", (0.76, 0.62, 1.15), skin, pos=(0, 2.85, 1.5), children=head))
        for side, name in ((-1, "ArmL"), (1, "ArmR")):
            claw = [part("Claw", "cone", (0.12, 0.3, 0.12), WHITE, pos=(0, -0.32, 0.05), rot=(160, 0, 0))] \
                if fierce >= 3 else []
            pieces.append(part(name, "capsule", (0.2, 0.7, 0.2), skin, pos=(0.42 * side, 1.55, 1.0),
                               rot=(50, 0, 0), children=claw))
        spikes_at = [(2.2, 0.6), (2.25, 0.0), (2.2, -0.6), (2.05, -1.2)]
    elif kind == "stego":
        for name, x, z, leg in (("LegFL", -0.62, 0.85, 1.0), ("LegFR", 0.62, 0.85, 1.0),
                                ("LegBL", -0.66, -0.9, 1.15), ("LegBR", 0.66, -0.9, 1.15)):
            toes = [part("Toes", "cylinder", (0.72, 0.14, 0.72), dark, pos=(0, -leg / 2 + 0.07, 0.05))]
            pieces.append(part(name, "cylinder", (0.56, leg, 0.56), skin, pos=(x, leg / 2, z), children=toes))
        pieces.append(part("Body", "sphere", (2.0, 1.55, 3.1), skin, pos=(0, 1.45, 0), children=[
            part("Belly", "sphere", (1.6, 0.8, 2.5), belly, pos=(0, -0.42, 0))]))
        head = [part("EyeL", "sphere", (0.14, 0.16, 0.14), eye, pos=(-0.3, 0.1, 0.15)),
                part("EyeR", "sphere", (0.14, 0.16, 0.14), eye, pos=(0.3, 0.1, 0.15)),
                part("Beak", "cone", (0.4, 0.35, 0.3), dark, pos=(0, -0.08, 0.5), rot=(90, 0, 0))]
        if fierce >= 5:
            head.append(part("Horn", "cone", (0.16, 0.4, 0.16), WHITE, pos=(0, 0.32, 0.2), rot=(-20, 0, 0)))
        pieces.append(part("Head", "sphere", (0.72, 0.62, 0.95), skin, pos=(0, 1.05, 1.85), children=head))
        tail = []
        if fierce >= 3:
            tail = [part(f"Thagomizer{k + 1}", "cone", (0.14, 0.6, 0.14), WHITE,
                         pos=(0.25 * side, 0.8, 0.0), rot=(0, 0, -70 * side)) for k, side in enumerate((-1, 1))]
        pieces.append(part("Tail", "cone", (0.7, 2.3, 0.7), skin, pos=(0, 1.3, -2.35), rot=(-100, 0, 0),
                           children=tail))
        plates = 3 + min(level, 4)
        plate_nodes = []
        for k in range(plates):
            t = k / (plates - 1)
            z = 1.05 - 2.2 * t
            height = (0.8 + 0.5 * math.sin(math.pi * t)) * (0.8 + 0.1 * level)
            plate_nodes.append(part(f"Plate{k + 1}", "cone", (0.16, height, 0.8), accent if k % 2 == 0 else dark,
                                    pos=(0.3 * (k % 2 * 2 - 1), 2.0 + height * 0.3, z), rot=(0, 0, -12 * (k % 2 * 2 - 1))))
        pieces.append(node("Plates", children=plate_nodes))
        spikes_at = []
    else:  # rex
        for side, name in ((-1, "LegL"), (1, "LegR")):
            foot = [part("Foot", "box", (0.6, 0.22, 1.0), dark, pos=(0, -0.72, 0.32))]
            if fierce >= 3:
                foot.append(part("Claw", "cone", (0.16, 0.32, 0.16), WHITE, pos=(0, -0.64, 0.86), rot=(90, 0, 0)))
            pieces.append(part(name, "capsule", (0.85, 1.7, 0.95), skin, pos=(0.58 * side, 0.95, -0.2),
                               children=foot))
        pieces.append(part("Body", "capsule", (1.7, 2.6, 1.7), skin, pos=(0, 2.05, 0), rot=(55, 0, 0), children=[
            part("Belly", "sphere", (1.3, 1.9, 0.8), belly, pos=(0, 0.05, -0.5))]))
        pieces.append(part("Tail", "cone", (1.05, 2.7, 1.05), skin, pos=(0, 1.55, -2.0), rot=(-103, 0, 0)))
        head = [part("EyeL", "sphere", (0.2, 0.2, 0.2), eye, pos=(-0.52, 0.2, 0.0)),
                part("EyeR", "sphere", (0.2, 0.2, 0.2), eye, pos=(0.52, 0.2, 0.0)),
                part("Jaw", "box", (1.0, 0.36, 1.3), dark, pos=(0, -0.56, 0.06))]
        if fierce >= 2:
            head.append(teeth(1.0, 0.66, -0.36))
        if fierce >= 3:
            head.append(part("Brow", "box", (1.2, 0.16, 0.3), dark, pos=(0, 0.42, 0.05)))
        if fierce >= 5:
            head += [part("HornL", "cone", (0.16, 0.42, 0.16), WHITE, pos=(-0.4, 0.55, -0.15), rot=(-30, 0, 0)),
                     part("HornR", "cone", (0.16, 0.42, 0.16), WHITE, pos=(0.4, 0.55, -0.15), rot=(-30, 0, 0))]
        pieces.append(part("Head", "box", (1.15, 0.95, 1.55), skin, pos=(0, 3.4, 1.35), children=head))
        for side, name in ((-1, "ArmL"), (1, "ArmR")):
            pieces.append(part(name, "capsule", (0.26, 0.62, 0.26), skin, pos=(0.6 * side, 2.25, 0.95),
                               rot=(60, 0, 0)))
        spikes_at = [(2.85, -0.55), (2.6, -1.0), (2.25, -1.45), (1.95, -1.9)]
    if fierce >= 4 and spikes_at:
        count = 2 + (fierce - 3)  # 3, 4 or 5 spikes... capped by the row
        pieces.append(node("Spikes", children=[
            part(f"Spike{k + 1}", "cone", (0.28, 0.5 + 0.05 * fierce, 0.4), accent if k % 2 == 0 else dark,
                 pos=(0, y + 0.12, z), rot=(-20, 0, 0)) for k, (y, z) in enumerate(spikes_at[:count])]))
    pieces = [scaled(p, s) for p in pieces]
    # The archers' lookout on the back: a trunk from the back up to the deck at the level's body-box height.
    back = BACK_HEIGHT[kind] * s
    h = LEVEL_HEIGHT[level]
    trunk = max(h - back, 0.2)
    deck = 1.6 + 0.2 * level
    pieces.append(part("Howdah", "box", (1.1 + 0.08 * level, trunk + 0.3, 1.1 + 0.08 * level), DARK_WOOD,
                       pos=(0, back + trunk / 2 - 0.15, 0), children=[
        part("Deck", "cylinder", (deck, 0.22, deck), WOOD, pos=(0, trunk / 2 + 0.04, 0)),
        part("Rim", "cylinder", (deck + 0.2, 0.12, deck + 0.2), GOLD if level >= 4 else DARK_WOOD,
             pos=(0, trunk / 2 - 0.1, 0)),
        part("Pole", "cylinder", (0.08, 1.4, 0.08), DARK, pos=(0, trunk / 2 + 0.85, -deck / 2 + 0.05), children=[
            part("Pennant", "box", (0.05, 0.4, 0.7), accent, pos=(0, 0.45, 0.35))]),
    ]))
    return pieces


# The meshes of a level's beast that build up as the level fills (its children); the rest (legs, trunk, tail,
# neck, head and the lookout) is the level model's body, drawn by the model itself, so the beast stands from the
# moment the level starts and only its features grow on it.
BUILD_UP = ("Foot", "Toes", "Claw", "Belly", "Stripe", "Eye", "Jaw", "Beak", "Teeth", "Crest", "Brow", "Horn",
            "Arm", "Spike", "Plate", "Thagomizer")
# Camp-coloured in the match; neutral stone while the site belongs to no camp (the repaint has no neutral player
# colour, so this is what an unowned site shows).
PEDESTAL_NEUTRAL = "#5e5a56"


def builds_up(name):
    return any(name.startswith(prefix) for prefix in BUILD_UP)


def level_model(level, kind, main, dark, accent):
    # Two slots on the pedestal, the model's first mesh: the main one takes the camp's player colour.
    pedestal = mesh("cylinder", (4.4, 0.5, 4.4), PEDESTAL_NEUTRAL, STONE)
    if level == 0:
        # The foundation is what the first build step lays: the bare pedestal until then.
        return node("Level0", comps=[pedestal], active=True, children=foundation_pieces())
    body, pieces, names = [pedestal], [], set()
    for tree in dino_pieces(kind, main, dark, accent, level):
        for part_name, component, place, turn in flatten_parts(tree):
            if not builds_up(part_name):
                body.append(placed_mesh(component, place, turn))
                continue
            unique = part_name if part_name == tree["name"] else tree["name"] + part_name
            while unique in names:
                unique += "B"
            names.add(unique)
            pieces.append(placed_part(unique, component, place, turn))
    # Bottom up: feet and claws first, crests and spikes last.
    pieces.sort(key=lambda n: n["position"][1])
    return node(f"Level{level}", comps=body, active=False, children=pieces)


def gen_towers():
    for name, (kind, main, dark, accent) in LINES.items():
        levels = [level_model(level, kind, main, dark, accent) for level in range(7)]
        points = [node(f"Point{level}", pos=(0, LEVEL_HEIGHT[level] + 0.6, 0)) for level in range(7)]
        groups = []
        for level in range(7):
            count = ARCHERS_PER_LEVEL[level]
            standing = []
            for k in range(count):
                angle = math.tau * k / max(count, 1)
                radius = 0.0 if count == 1 else 0.6 + 0.1 * level
                standing.append(node(f"ArcherPoint{k + 1}",
                                     pos=(radius * math.sin(angle), LEVEL_HEIGHT[level] + 0.1,
                                          radius * math.cos(angle)),
                                     rot=(0, math.degrees(angle), 0)))
            groups.append(game_component(node(f"ArcherGroup{level}", children=standing), "ArcherGroupManager"))
        root = node(name, layer=BUILD, comps=[
            # Exactly two boxes: the loading trigger first, the body second; resized per level at run time.
            box_collider((7, 2, 7), center=(0, 1, 0), trigger=True),
            box_collider((4, 2, 4), center=(0, 1, 0)),
            {"type": "NavMeshObstacle", "shape": "box", "center": [0, 1, 0], "size": [1, 2, 1], "carve": True},
        ], children=[node("Tower", children=levels), node("PositionNode", children=points)] + groups)
        set_layer(root, BUILD)
        required = (["Tower", "PositionNode"] + [f"Tower/Level{k}" for k in range(7)] +
                    [f"PositionNode/Point{k}" for k in range(7)] + [f"ArcherGroup{k}" for k in range(7)])
        prefab(name, root, required)


ARCHER_STATES = [("Ani_IdelArrow", 1.0, True), ("Ani_Shoot", 0.5, False)]
ARCHER_LOOKS = {
    # name: (scale, hood, tunic trim, bow wood, with cape). Scale, Body/Head/Hood/Bow/FirePoint places and the
    # Cape's are the ones the tower's shooting and the clips were set against; the looks hang below them.
    "Archer": (1.0, "#2d9d5a", "#8d5524", WOOD, False),
    "ArcherElite": (1.15, GOLD, "#7b2cbf", GOLD, True),
}


def archer_bow(wood, elite):
    # Held upright in the right hand; Limb bends on the draw, so the tips and the string hang on it.
    return node("Bow", pos=(0.3, 0.8, 0.25), children=[
        part("Limb", "cylinder", (0.07, 0.5, 0.07), wood, children=[
            part("LimbTop", "cylinder", (0.06, 0.36, 0.06), wood, pos=(0, 0.38, -0.06), rot=(-22, 0, 0)),
            part("LimbLow", "cylinder", (0.06, 0.36, 0.06), wood, pos=(0, -0.38, -0.06), rot=(22, 0, 0)),
            part("String", "cylinder", (0.015, 1.1, 0.015), WHITE, pos=(0, 0, -0.14)),
            part("Arrow", "cylinder", (0.04, 0.6, 0.04), STONE if not elite else GOLD, pos=(0, 0, 0.12), rot=(90, 0, 0)),
        ]),
    ])


def gen_archers():
    for name, (scale, hood, trim, wood, elite) in ARCHER_LOOKS.items():
        eye = DARK
        body = [
            part("Belt", "cylinder", (0.6, 0.08, 0.54), trim, pos=(0, -0.12, 0)),
            part("Quiver", "cylinder", (0.2, 0.5, 0.2), DARK_WOOD, pos=(-0.12, 0.12, -0.28), rot=(-15, 0, 20)),
            # Left arm holds the bow out, right one rests on the string.
            part("ArmL", "capsule", (0.17, 0.46, 0.17), hood, pos=(0.16, 0.14, 0.26), rot=(80, 0, -40)),
            part("ArmR", "capsule", (0.17, 0.46, 0.17), hood, pos=(-0.25, 0.1, 0.1), rot=(40, 0, 15)),
            part("LegL", "capsule", (0.18, 0.34, 0.18), DARK_WOOD, pos=(-0.12, -0.36, 0)),
            part("LegR", "capsule", (0.18, 0.34, 0.18), DARK_WOOD, pos=(0.12, -0.36, 0)),
        ]
        if elite:
            body += [part("PadL", "sphere", (0.24, 0.16, 0.24), GOLD, pos=(-0.26, 0.26, 0)),
                     part("PadR", "sphere", (0.24, 0.16, 0.24), GOLD, pos=(0.26, 0.26, 0))]
        head = [part("EyeL", "sphere", (0.08, 0.1, 0.06), eye, pos=(-0.1, 0.0, 0.25)),
                part("EyeR", "sphere", (0.08, 0.1, 0.06), eye, pos=(0.1, 0.0, 0.25))]
        if elite:
            head.append(part("Band", "box", (0.5, 0.08, 0.08), "#9d0208", pos=(0, 0.15, 0.21), rot=(-20, 0, 0)))
        hood_parts = [part("Peak", "cone", (0.2, 0.3, 0.2), hood, pos=(0, 0.22, -0.12), rot=(-40, 0, 0)),
                      part("Feather", "capsule", (0.05, 0.34, 0.1), "#e63946" if not elite else WHITE,
                           pos=(0.2, 0.08, -0.02), rot=(-30, 0, -30))]
        children = [
            part("Body", "capsule", (0.54, 0.78, 0.48), [CAMP_SLOT, trim], pos=(0, 0.6, 0), children=body),
            part("Head", "sphere", (0.52, 0.5, 0.5), SKIN, pos=(0, 1.2, 0), children=head),
            # The hood sits over the head's back like a cap; it rides on the head.
            part("Hood", "sphere", (0.58, 0.38, 0.58), hood, pos=(0, 1.45, 0), children=hood_parts),
            archer_bow(wood, elite),
            node("FirePoint", pos=(0.3, 0.85, 0.45)),
        ]
        if elite:
            children.append(part("Cape", "box", (0.5, 0.7, 0.05), "#9d0208", pos=(0, 0.75, -0.25), children=[
                part("Hem", "box", (0.52, 0.08, 0.06), GOLD, pos=(0, -0.34, 0))]))
        prefab(name, node(name, scale=scale, comps=[animator(ARCHER_STATES, "Ani_IdelArrow")],
                          children=children), ["FirePoint"])


# ---------------------------------------------------------------------------------------------
# Crossbow, bullets, foods


def gen_crossbow():
    # Built facing +z, the way the launcher is turned to its target. The arm (Stonethrower3) hinges on the yoke's
    # axle: at rest it lies drawn back along the stock with the loaded food in its claw (FirePoint); loading flings
    # it up against the bow's string (60 degrees about x), and it is drawn back again while the shot flies.
    gold = GOLD
    arm = node("Stonethrower3", pos=(0, 1.9, 0), children=[
        part("Hub", "sphere", (0.46, 0.46, 0.46), DARK_WOOD),
        part("Beam", "box", (0.24, 0.24, 1.8), WOOD, pos=(0, 0.2, -0.78), rot=(14, 0, 0), children=[
            part("Band", "box", (0.3, 0.3, 0.1), gold, pos=(0, 0, 0.05))]),
        part("Claw", "cylinder", (0.78, 0.16, 0.62), DARK_WOOD, pos=(0, 0.28, -1.6), rot=(14, 0, 0), children=[
            part("ProngL", "cone", (0.12, 0.3, 0.12), gold, pos=(-0.34, 0.16, 0)),
            part("ProngR", "cone", (0.12, 0.3, 0.12), gold, pos=(0.34, 0.16, 0))]),
        node("FirePoint", pos=(0, 0.4, -1.6)),
    ])
    limb = "#c98b4f"
    launcher = node("Stonethrower1", pos=(0, 0.3, 0), children=[
        part("Base", "cylinder", (2.0, 0.4, 2.0), DARK_WOOD, pos=(0, 0.2, 0)),
        # Painted in the camp colour once shown.
        part("Stonethrower2", "box", (1.4, 0.8, 1.5), CAMP_SLOT, pos=(0, 0.8, 0), children=[
            part("Stock", "box", (0.36, 0.2, 2.6), WOOD, pos=(0, 0.5, 0.1), children=[
                part("Stirrup", "cylinder", (0.5, 0.08, 0.5), DARK, pos=(0, 0, 1.35), rot=(90, 0, 0))])]),
        part("PostL", "box", (0.22, 1.1, 0.3), WOOD, pos=(-0.45, 1.55, 0)),
        part("PostR", "box", (0.22, 1.1, 0.3), WOOD, pos=(0.45, 1.55, 0)),
        part("Axle", "cylinder", (0.16, 1.2, 0.16), DARK, pos=(0, 1.9, 0), rot=(0, 0, 90)),
        # The bow on the yoke's front: limbs swept back, the string across where the arm strikes it.
        part("Prod", "box", (0.56, 0.4, 0.4), "#9d0208", pos=(0, 2.65, 0.25), children=[
            part("LimbL", "box", (1.4, 0.26, 0.26), limb, pos=(-0.9, 0, -0.22), rot=(0, -24, 0), children=[
                part("TipL", "sphere", (0.3, 0.3, 0.3), gold, pos=(-0.72, 0, 0))]),
            part("LimbR", "box", (1.4, 0.26, 0.26), limb, pos=(0.9, 0, -0.22), rot=(0, 24, 0), children=[
                part("TipR", "sphere", (0.3, 0.3, 0.3), gold, pos=(0.72, 0, 0))]),
            part("String", "box", (3.0, 0.06, 0.06), WHITE, pos=(0, 0, -0.72))]),
        arm,
    ])
    locked = [
        part("PlankA", "box", (1.6, 0.14, 0.4), WOOD, pos=(-0.3, 0.1, 0.2), rot=(0, 20, 0)),
        part("Crate", "box", (0.7, 0.6, 0.7), WOOD, pos=(0.7, 0.3, 0.7), rot=(0, 30, 0)),
        part("LimbPile", "box", (1.6, 0.14, 0.2), limb, pos=(-0.6, 0.1, -0.8), rot=(0, 70, 0)),
    ]
    root = node("Crossbow", layer=BUILD, comps=[box_collider((4, 2, 4), center=(0, 1, 0), trigger=True)], children=[
        # The locked frame, shown until the crossbow is unlocked: the parts waiting on a camp-coloured pad.
        part("StonethrowerCircle", "cylinder", (3.2, 0.08, 3.2), CAMP_SLOT, pos=(0, 0.04, 0), children=locked),
        launcher,
        node("BulletNode", pos=(1.3, 0.3, -1.3)),
        node("NeedCountLable", pos=(0, 2.6, 0), rot=(45, 0, 0), comps=[text_mesh("0/12", 0.6)]),
    ])
    set_layer(root, BUILD)
    prefab("Crossbow", root, ["BulletNode", "StonethrowerCircle", "Stonethrower1", "Stonethrower2",
                              "Stonethrower3", "FirePoint", "NeedCountLable"])


def arrow(colour, tip, length=1.0, extra=(), feather=WHITE):
    # Lies along +z: the bullet faces along its velocity.
    children = [
        part("Shaft", "cylinder", (0.09, length, 0.09), colour, rot=(90, 0, 0)),
        part("Tip", "cone", (0.24, 0.34, 0.24), tip, pos=(0, 0, length / 2 + 0.12), rot=(90, 0, 0)),
        part("Fletching", "box", (0.3, 0.03, 0.3), feather, pos=(0, 0, -length / 2 + 0.05), rot=(0, 45, 0),
             children=[part("Vane", "box", (0.03, 0.3, 0.3), feather)]),
    ] + list(extra)
    return node("Bullet", comps=[sphere_collider(0.35, trigger=True)], children=children)


def gen_bullets():
    prefab("Bullet_PlayerArrow", arrow(GOLD, WHITE, feather="#ff4d6d", extra=[
        part("Glow", "sphere", (0.3, 0.3, 0.3), "#fff3b0aa", pos=(0, 0, 0.62))]))
    prefab("Bullet_Arrow", arrow(WOOD, "#d9d9d9", feather="#2d9d5a"))
    prefab("Bullet_FireArrow", arrow(DARK_WOOD, "#ff5400", feather="#ffb000", extra=[
        part("Flame", "sphere", (0.42, 0.42, 0.64), "#ffb000", pos=(0, 0, 0.55), children=[
            part("Core", "sphere", (0.22, 0.22, 0.36), "#fff3b0", pos=(0, 0, 0.06))]),
        part("Smoke", "sphere", (0.26, 0.26, 0.26), "#5c4d4d88", pos=(0, 0.05, -0.7))]))
    prefab("Bullet_EnemyArrow", arrow(DARK, ENEMY_SLOT, feather="#9bc53d"))
    prefab("Bullet_EnemyToss", node("Bullet", comps=[sphere_collider(0.4, trigger=True)], children=[
        part("Rock", "sphere", (0.55, 0.48, 0.52), "#8d8477", children=[
            part("Chip", "box", (0.22, 0.18, 0.2), STONE, pos=(0.16, 0.14, 0.12), rot=(20, 30, 10)),
            part("Moss", "sphere", (0.3, 0.14, 0.3), "#6a994e", pos=(-0.06, 0.2, -0.04))])]))


BRICK_LOOKS = {
    # id: (primitive, size (the box height is the stacking height), colour, trim: at most one part, as a match
    # holds hundreds of foods)
    # The camp bricks are the ones every match is full of: one plain block each, the camp colour is their look.
    20001: ("box", (0.9, 0.45, 0.6), CAMP_SLOT, lambda h: []),
    20002: ("box", (0.9, 0.5, 0.6), CAMP_SLOT, lambda h: []),
    20003: ("box", (0.9, 0.5, 0.6), "#e05a47", lambda h: [  # ham with a bone
        part("Bone", "capsule", (0.16, 0.5, 0.16), "#fff8e7", pos=(0.5, 0, 0), rot=(0, 0, 90))]),
    20004: ("cylinder", (0.7, 0.45, 0.7), "#ffd23f", lambda h: [  # cheese wheel
        part("Rind", "cylinder", (0.74, 0.1, 0.74), "#f4a259", pos=(0, h / 2 - 0.05, 0))]),
    20005: ("box", (0.9, 0.5, 0.6), "#a8e6ff", lambda h: [  # ice block
        part("Frost", "box", (0.7, 0.06, 0.44), "#ffffff", pos=(0, h / 2 + 0.01, 0))]),
    20006: ("box", (0.9, 0.5, 0.6), "#4caf50", lambda h: [  # watermelon
        part("Flesh", "box", (0.8, 0.08, 0.5), "#ff4d6d", pos=(0, h / 2 + 0.01, 0))]),
    20007: ("cylinder", (0.7, 0.45, 0.7), "#f4c27a", lambda h: [  # doughnut with icing
        part("Icing", "cylinder", (0.66, 0.1, 0.66), "#ff8fc7", pos=(0, h / 2, 0))]),
    20008: ("box", (0.9, 0.5, 0.6), GOLD, lambda h: [  # gold bar
        part("Shine", "box", (0.6, 0.05, 0.12), "#fff3b0", pos=(0, h / 2 + 0.01, 0.12))]),
    20009: ("box", (0.9, 0.5, 0.6), "#7b5ea7", lambda h: [  # grape crate
        part("Grapes", "sphere", (0.6, 0.2, 0.4), "#b185db", pos=(0, h / 2, 0))]),
    20010: ("cylinder", (0.7, 0.45, 0.7), WOOD, lambda h: [  # log slice
        part("Rings", "cylinder", (0.56, 0.46, 0.56), "#e9c28f")]),
}


def gen_bricks():
    for brick_id, (prim, size, colour, trim) in BRICK_LOOKS.items():
        gas = node("FX_ArrowGas", active=False, children=[
            part(f"Puff{k + 1}", "sphere", (0.3 - 0.06 * k,) * 3, "#ffffffaa", pos=(0, 0, -0.4 - 0.3 * k))
            for k in range(3)])
        # The height of the box is the food's stacking height (ModuleHeight of the Foods table); the root's mesh
        # is the one the camp colour goes to.
        root = node("Brick", layer=FOODS, comps=[mesh(prim, size, colour, "#00000022"),
                                                 box_collider(size, trigger=True)], children=[gas] + trim(size[1]))
        set_layer(root, FOODS)
        prefab(f"Brick_{brick_id}", root, ["FX_ArrowGas"])


# ---------------------------------------------------------------------------------------------
# Enemies


ENEMY_LOOKS = {
    # name: (scale, body colour accent, weapon prefab, attack clip)
    "Enemy_Melee": (1.0, "#7f5539", "Weapon_Club", "Ani_Attack"),
    "Enemy_Archer": (0.95, "#588157", "Weapon_Bow", "Ani_Shoot"),
    "Enemy_Brute": (1.4, "#5e503f", "Weapon_Club", "Ani_Attack"),
    "Enemy_ArcherElite": (1.1, "#344e41", "Weapon_Bow", "Ani_Shoot"),
}


def gen_enemies():
    for name, (scale, accent, weapon, attack) in ENEMY_LOOKS.items():
        states = [("Ani_Idle", 1.0, True), ("Ani_Run", 0.6, True), (attack, 0.6, False),
                  ("Ani_Death2", 1.2, False), ("Ani_Cheering", 1.5, True)]
        children = [
            part("Body", "capsule", (0.75, 1.1, 0.65), [ENEMY_SLOT, accent], pos=(0, 0.95, 0)),
            part("Head", "sphere", (0.62, 0.6, 0.62), "#9bc53d", pos=(0, 1.7, 0), children=[
                part("Helmet", "sphere", (0.68, 0.38, 0.68), accent, pos=(0, 0.15, 0)),
                part("EyeL", "sphere", (0.12, 0.08, 0.06), "#ffea00", pos=(-0.12, 0.0, 0.28)),
                part("EyeR", "sphere", (0.12, 0.08, 0.06), "#ffea00", pos=(0.12, 0.0, 0.28)),
                part("Tusks", "box", (0.3, 0.08, 0.06), WHITE, pos=(0, -0.16, 0.27))] + ([
                part("HornL", "cone", (0.12, 0.3, 0.12), "#fff3b0", pos=(-0.28, 0.3, 0), rot=(0, 0, 35)),
                part("HornR", "cone", (0.12, 0.3, 0.12), "#fff3b0", pos=(0.28, 0.3, 0), rot=(0, 0, -35))]
                if scale > 1.2 else [])),
            part("ArmL", "capsule", (0.22, 0.6, 0.22), "#9bc53d", pos=(-0.47, 1.0, 0), rot=(0, 0, -15)),
            part("ArmR", "capsule", (0.22, 0.6, 0.22), "#9bc53d", pos=(0.47, 1.0, 0), rot=(0, 0, 15)),
            part("LegL", "capsule", (0.25, 0.55, 0.25), DARK, pos=(-0.18, 0.3, 0)),
            part("LegR", "capsule", (0.25, 0.55, 0.25), DARK, pos=(0.18, 0.3, 0)),
            node("WeaponPoint", pos=(0.5, 1.0, 0.2), prefab=weapon),
            node("FirePoint", pos=(0.5, 1.2, 0.5)),
        ]
        root = node(name, scale=scale, comps=[
            capsule_collider(0.45, 1.8, center=(0, 0.9, 0), trigger=True), kinematic_body(),
            animator(states, "Ani_Idle")], children=children)
        prefab(name, root, ["FirePoint"])


# ---------------------------------------------------------------------------------------------
# Props, buffs, sensors, pointer, effects


PROPS = {
    # id suffix: (prop name, colour, shape children round the visual's centre)
    "Heal": ("#ff4d6d", lambda c: [
        part("Heart", "sphere", (0.62, 0.56, 0.4), c, pos=(-0.2, 0.12, 0), children=[
            part("Shine", "sphere", (0.16, 0.12, 0.06), WHITE, pos=(-0.1, 0.14, 0.18))]),
        part("HeartR", "sphere", (0.62, 0.56, 0.4), c, pos=(0.2, 0.12, 0)),
        part("HeartTip", "cone", (0.78, 0.62, 0.4), c, pos=(0, -0.3, 0), rot=(180, 0, 0)),
        part("Cross", "box", (0.36, 0.12, 0.06), WHITE, pos=(0, 0.02, 0.21), children=[
            part("CrossV", "box", (0.12, 0.36, 0.06), WHITE)])]),
    "Shield": ("#3a86ff", lambda c: [
        part("Plate", "cylinder", (0.95, 0.16, 1.05), c, rot=(90, 0, 0), children=[
            part("Rim", "cylinder", (1.05, 0.1, 1.15), GOLD, pos=(0, -0.05, 0)),
            part("Stripe", "box", (0.18, 0.2, 0.9), WHITE, pos=(0, 0.02, 0))]),
        part("Boss", "sphere", (0.32, 0.32, 0.22), GOLD, pos=(0, 0, 0.1))]),
    "Speed": ("#ffd60a", lambda c: [
        part("Bolt1", "box", (0.28, 0.62, 0.2), c, pos=(0.1, 0.22, 0), rot=(0, 0, -28)),
        part("Bolt2", "box", (0.5, 0.16, 0.2), c, pos=(0, -0.02, 0)),
        part("Bolt3", "cone", (0.3, 0.5, 0.2), c, pos=(-0.12, -0.3, 0), rot=(0, 0, 152)),
        part("Wing", "box", (0.36, 0.06, 0.16), WHITE, pos=(-0.34, 0.3, 0), rot=(0, 0, 20))]),
    "Food": ("#fb8500", lambda c: [
        part("Brick1", "box", (0.62, 0.3, 0.42), c, pos=(0, -0.24, 0)),
        part("Brick2", "box", (0.62, 0.3, 0.42), "#ffb703", pos=(0.06, 0.08, 0), rot=(0, 22, 0)),
        part("Brick3", "box", (0.62, 0.3, 0.42), "#e05a47", pos=(-0.04, 0.4, 0), rot=(0, -18, 0)),
        part("Plus", "box", (0.3, 0.1, 0.1), WHITE, pos=(0.46, 0.5, 0), children=[
            part("PlusV", "box", (0.1, 0.3, 0.1), WHITE)])]),
    "Magnet": ("#e63946", lambda c: [
        part("ArmL", "box", (0.24, 0.6, 0.24), c, pos=(-0.27, 0.05, 0)),
        part("ArmR", "box", (0.24, 0.6, 0.24), c, pos=(0.27, 0.05, 0)),
        part("Bridge", "cylinder", (0.78, 0.24, 0.78), c, pos=(0, -0.28, 0), rot=(90, 0, 0)),
        part("TipL", "box", (0.26, 0.18, 0.26), "#e9ecef", pos=(-0.27, 0.44, 0)),
        part("TipR", "box", (0.26, 0.18, 0.26), "#e9ecef", pos=(0.27, 0.44, 0)),
        part("Spark", "sphere", (0.14, 0.14, 0.14), "#ffd60a", pos=(0, 0.62, 0))]),
}


def gen_props():
    for name, (colour, shape) in PROPS.items():
        visual = node("Visual", pos=(0, 1.1, 0), children=shape(colour))
        glow = mix(colour, WHITE, 0.45)
        prefab(f"Prop_{name}", node("Prop", comps=[sphere_collider(0.8, center=(0, 1, 0), trigger=True)],
                                    children=[part("Base", "cylinder", (1.5, 0.06, 1.5), glow + "aa", pos=(0, 0.03, 0),
                                                   children=[part("Ring", "cylinder", (1.7, 0.03, 1.7),
                                                                  colour + "88", pos=(0, -0.01, 0))]),
                                              part("Beam", "cylinder", (0.9, 0.7, 0.9), glow + "44",
                                                   pos=(0, 0.4, 0)),
                                              visual]))
        # The buff's first child is its visual: rings round the player's feet in the prop's colour and the
        # prop's badge over the head.
        prefab(f"Buff_{name}", node("Buff", children=[
            node("Visual", children=[
                part("Ring", "cylinder", (1.7, 0.04, 1.7), colour + "99", pos=(0, 0.05, 0), children=[
                    part("Inner", "cylinder", (1.2, 0.05, 1.2), glow + "66", pos=(0, 0.01, 0))]),
                part("Aura", "cylinder", (1.4, 1.6, 1.4), colour + "22", pos=(0, 0.85, 0)),
                part("Mark", "sphere", (0.34, 0.34, 0.34), colour, pos=(0, 2.95, 0), children=[
                    part("Glint", "sphere", (0.12, 0.12, 0.08), WHITE, pos=(-0.08, 0.08, 0.14))])])]),
               ["Visual"])


def gen_sensors():
    # Radius set at run time from the pickup range.
    prefab("Collect", node("Collect", comps=[capsule_collider(2.0, 4.0, center=(0, 1, 0), trigger=True),
                                             kinematic_body()]))
    prefab("GuidePointer", node("GuidePointer", children=[
        node("Pointer", children=[
            part("Arrow", "cone", (1.0, 1.1, 1.0), "#ffd60a", pos=(0, 0.55, 0), rot=(180, 0, 0), children=[
                part("Rim", "cylinder", (1.1, 0.12, 1.1), "#ff8c00", pos=(0, -0.5, 0))]),
            part("Stem", "box", (0.42, 0.9, 0.42), "#ffd60a", pos=(0, 1.55, 0), children=[
                part("Glint", "box", (0.1, 0.7, 0.44), "#fff3b0", pos=(-0.1, 0, 0))]),
        ])]), ["Pointer"])


def burst(colour, count, radius, size, height=0.5, shape="sphere", name="Bit"):
    return [part(f"{name}{k + 1}", shape, (size,) * 3, colour if isinstance(colour, str) else colour[k % len(colour)],
                 pos=(radius * math.cos(math.tau * k / count), height + 0.15 * (k % 2),
                      radius * math.sin(math.tau * k / count)),
                 rot=None if shape == "sphere" else (30 * k, 45 * k, 0))
            for k in range(count)]


def gen_effects():
    dust = ["#e9dcc9", "#d8c3a5", "#f4ede0"]
    prefab("FX_Build", node("FX_Build", children=burst(dust, 6, 0.8, 0.38) + [
        part("Spark", "sphere", (0.24, 0.24, 0.24), GOLD, pos=(0, 1.2, 0)),
        part("Puff", "sphere", (1.0, 0.5, 1.0), "#ffffffaa", pos=(0, 0.3, 0))]))
    prefab("FX_LevelUp", node("FX_LevelUp", children=[
        part("Ring", "cylinder", (5.0, 0.05, 5.0), "#ffd60aaa", pos=(0, 0.1, 0), children=[
            part("Inner", "cylinder", (3.6, 0.06, 3.6), "#fff3b0aa", pos=(0, 0.01, 0))]),
        part("Pillar", "cylinder", (2.6, 4.0, 2.6), "#ffd60a33", pos=(0, 2.0, 0)),
        part("Arrow", "cone", (0.9, 0.9, 0.9), GOLD, pos=(0, 4.6, 0), children=[
            part("Shaft", "box", (0.36, 0.7, 0.36), GOLD, pos=(0, -0.75, 0))])] +
        burst(["#ffd60a", WHITE], 8, 2.2, 0.32, 1.5, "box", "Star")))
    prefab("FX_Success", node("FX_Success", children=[
        part(f"Confetti{k + 1}", "box", (0.24, 0.05, 0.34), c,
             pos=(math.cos(k * 1.3) * (1.2 + 0.1 * k), 1.6 + 0.35 * k, math.sin(k * 1.3) * (1.2 + 0.1 * k)),
             rot=(k * 30, k * 45, k * 20))
        for k, c in enumerate(["#e63946", "#ffd60a", "#3a86ff", "#43d14f", "#b35cff", "#ff8c2a", WHITE,
                               "#ff8fc7", "#00e5ff", GOLD])]))
    prefab("FX_Hit", node("FX_Hit", children=[
        part("Flash", "sphere", (0.7, 0.7, 0.7), "#ffffffcc", pos=(0, 0.9, 0))] +
        burst(["#ff4d6d", "#ffd60a"], 6, 0.45, 0.22, 0.9, "box", "Star")))
    prefab("FX_FoodAttack", node("FX_FoodAttack", children=[
        part("Crater", "cylinder", (1.8, 0.04, 1.8), "#7a4e2a88", pos=(0, 0.03, 0))] +
        burst(["#ffb703", "#fb8500", "#e9dcc9"], 7, 0.9, 0.3, 0.3, "box", "Chunk")))
    prefab("FX_CrossbowProduce", node("FX_CrossbowProduce", children=[
        part("Flash", "sphere", (1.4, 1.4, 1.4), "#ffffffaa", pos=(0, 1.5, 0)),
        part("Ring", "cylinder", (3.6, 0.05, 3.6), "#ffd60a99", pos=(0, 0.08, 0))] +
        burst([GOLD, WHITE], 6, 1.4, 0.28, 1.0, "box", "Star")))


# ---------------------------------------------------------------------------------------------
# Front-end entities: coin, attention, reward box, shop background, castle parts, themes


def gen_front_end():
    # The flying coin crosses the interface: a UI node, placed by its rect under the form that shows it.
    coin = node("CoinUI", comps=[{"type": "Image", "sprite": "Normal/CoinUI/Coin", "raycastTarget": False}])
    coin["rect"] = {"sizeDelta": [64, 64]}
    prefab("CoinUI", coin)
    prefab("Attention", node("Attention", children=[
        part("Panel", "box", (4, 1.6, 0.05), "#1d3557dd", children=[
            part("Frame", "box", (4.16, 1.76, 0.04), GOLD, pos=(0, 0, 0.02)),
            part("Badge", "cylinder", (0.5, 0.06, 0.5), "#ff4d6d", pos=(-1.7, 0.55, -0.04), rot=(90, 0, 0), children=[
                part("Bang", "box", (0.08, 0.06, 0.22), WHITE, pos=(0, -0.04, 0.04))])]),
        node("Title", pos=(0, 0.45, -0.05), comps=[text_mesh("Attention!", 0.4, GOLD, 40)]),
        node("Content", pos=(0, -0.2, -0.05), comps=[text_mesh("", 0.3, WHITE, 32)]),
    ]), ["Title", "Content"])
    # Chest, Lid and Lock are the box's animated parts (see docs/animation.md): the trim rides on them.
    box = node("MapRewardBox", layer=MENU_SCENE, comps=[
        animator([("Ani_Idle", 1.2, True), ("Ani_Open", 0.8, False), ("Ani_Stop", 1.0, True)], "Ani_Idle"),
        box_collider((1.8, 1.6, 1.4), center=(0, 0.8, 0))], children=[
        part("Chest", "box", (1.6, 1.0, 1.2), "#c77d3a", pos=(0, 0.5, 0), children=[
            part("BandL", "box", (0.16, 1.04, 1.24), GOLD, pos=(-0.55, 0, 0)),
            part("BandR", "box", (0.16, 1.04, 1.24), GOLD, pos=(0.55, 0, 0)),
            part("Foot", "box", (1.7, 0.12, 1.3), DARK_WOOD, pos=(0, -0.46, 0)),
            part("Gems", "box", (0.5, 0.2, 0.5), "#ff4d6d", pos=(0, 0.42, 0))]),
        part("Lid", "box", (1.7, 0.4, 1.3), "#a45a2a", pos=(0, 1.2, 0), children=[
            part("Dome", "cylinder", (1.2, 1.68, 1.24), "#a45a2a", pos=(0, 0.02, 0), rot=(0, 0, 90)),
            part("BandL", "cylinder", (1.26, 0.16, 1.3), GOLD, pos=(-0.55, 0.02, 0), rot=(0, 0, 90)),
            part("BandR", "cylinder", (1.26, 0.16, 1.3), GOLD, pos=(0.55, 0.02, 0), rot=(0, 0, 90))]),
        part("Lock", "box", (0.34, 0.4, 0.12), GOLD, pos=(0, 0.9, 0.65), children=[
            part("Keyhole", "box", (0.08, 0.16, 0.04), DARK, pos=(0, -0.03, 0.06))]),
        node("FX_Open", active=False, children=[
            part("Glow", "sphere", (1.4, 0.8, 1.0), "#fff3b0aa", pos=(0, 1.3, 0))] +
            burst([GOLD, "#ff4d6d", "#3a86ff", WHITE], 8, 0.7, 0.26, 1.7, "box", "Star")),
    ])
    prefab("MapRewardBox", set_layer(box, MENU_SCENE), ["FX_Open"])

    slots = []
    for k in range(18):
        row, col = divmod(k, 6)
        slots.append(node(str(k + 1), pos=(-2.5 + col, 0.3 + row * 0.55, 0), children=[
            part("Placeholder", "box", (0.9, 0.45, 0.6), "#d9c8a9")]))
    background = node("ShopBackground", layer=14, children=[
        part("Floor", "cylinder", (8, 0.2, 8), "#e9d8a6", pos=(0, -0.1, 0)),
        part("Wall", "box", (7, 3, 0.3), "#94d2bd", pos=(0, 1.5, -1.0)),
        node("Wood", pos=(0, 0, -0.6), children=slots),
    ])
    prefab("ShopBackground", set_layer(background, 14), ["Wood"] + [f"Wood/{k}" for k in range(1, 19)])


SCENERY = [  # castle scenery items that later castle levels sink (the GoDownItems of the Castle table)
    ("Tree01", "tree", (-6, 0, 4)), ("Tree02", "tree", (-7.5, 0, -2)), ("Tree03", "tree", (7, 0, 5)),
    ("Rock01", "rock", (5, 0, -4)), ("Rock02", "rock", (-3, 0, -6)),
    ("Fence01", "fence", (-4, 0, 6)), ("Fence02", "fence", (4, 0, 6.5)),
    ("Hut01", "hut", (6, 0, -1)), ("Tower01", "watch", (-7, 0, 7)),
    ("Wall01", "wall", (-2.5, 0, 8)), ("Wall02", "wall", (2.5, 0, 8)), ("Gate01", "gate", (0, 0, 8.5)),
]


def scenery_item(name, kind, pos):
    leaf, leaf2 = "#2d9d5a", "#52b788"
    shapes = {
        "tree": [part("Trunk", "cylinder", (0.4, 1.2, 0.4), WOOD, pos=(0, 0.6, 0)),
                 part("Crown", "cone", (1.8, 1.6, 1.8), leaf, pos=(0, 1.7, 0)),
                 part("CrownTop", "cone", (1.3, 1.3, 1.3), leaf2, pos=(0, 2.6, 0))],
        "rock": [part("Stone", "sphere", (1.6, 1.0, 1.3), STONE, pos=(0, 0.4, 0)),
                 part("Pebble", "sphere", (0.7, 0.5, 0.6), "#c9c2b8", pos=(0.9, 0.2, 0.3)),
                 part("Moss", "sphere", (0.8, 0.3, 0.7), "#6a994e", pos=(-0.2, 0.85, 0))],
        "fence": [part("Rail", "box", (2.4, 0.15, 0.1), WOOD, pos=(0, 0.6, 0)),
                  part("RailLow", "box", (2.4, 0.12, 0.1), WOOD, pos=(0, 0.3, 0))] +
                 [part(f"Post{k + 1}", "box", (0.16, 0.9, 0.16), FENCE, pos=(-1.1 + 1.1 * k, 0.45, 0))
                  for k in range(3)],
        "hut": [part("Walls", "box", (2, 1.5, 2), "#f1dca7", pos=(0, 0.75, 0), children=[
                    part("Door", "box", (0.6, 0.9, 0.06), DARK_WOOD, pos=(0, -0.3, 1.0)),
                    part("Window", "box", (0.4, 0.4, 0.06), "#8ecae6", pos=(0.6, 0.2, 1.0))]),
                part("Roof", "cone", (2.9, 1.3, 2.9), "#e76f51", pos=(0, 2.15, 0)),
                part("Chimney", "box", (0.3, 0.7, 0.3), "#9c6644", pos=(0.6, 2.3, -0.4))],
        "watch": [part("Legs", "box", (1.2, 3, 1.2), WOOD, pos=(0, 1.5, 0)),
                  part("Hut", "box", (1.7, 0.8, 1.7), DARK_WOOD, pos=(0, 3.4, 0)),
                  part("Roof", "cone", (2.2, 1.0, 2.2), "#e76f51", pos=(0, 4.3, 0))],
        "wall": [part("Logs", "box", (3, 1.4, 0.4), WOOD, pos=(0, 0.7, 0))] +
                [part(f"Point{k + 1}", "cone", (0.36, 0.4, 0.36), DARK_WOOD, pos=(-1.2 + 0.8 * k, 1.6, 0))
                 for k in range(4)],
        "gate": [part("Door", "box", (2, 1.8, 0.3), DARK_WOOD, pos=(0, 0.9, 0), children=[
                     part("Bar", "box", (2.1, 0.16, 0.34), DARK, pos=(0, 0.2, 0))]),
                 part("Arch", "box", (2.6, 0.4, 0.5), WOOD, pos=(0, 2.0, 0))],
    }
    return node(name, pos=pos, children=shapes[kind])


CASTLE_STONE, CASTLE_DARK, CASTLE_ROOF = "#e3d5c3", "#b8a48f", "#d62839"


def battlements(radius, y, count, size=0.34):
    return [part(f"Merlon{k + 1}", "box", (size, size, size), CASTLE_STONE,
                 pos=(radius * math.cos(math.tau * k / count), y, radius * math.sin(math.tau * k / count)),
                 rot=(0, -math.degrees(math.tau * k / count), 0)) for k in range(count)]


def castle_piece(level):
    """What castle level `level` (1..12) adds; the pieces ring the keep and climb with the level."""
    stone, roof = CASTLE_STONE, CASTLE_ROOF
    if level == 1:
        return [part("Keep", "box", (3, 3, 3), stone, pos=(0, 1.5, 0), children=[
                    part("Door", "cylinder", (1.0, 0.08, 1.4), DARK_WOOD, pos=(0, -0.9, 1.5), rot=(90, 0, 0)),
                    part("WindowL", "box", (0.36, 0.6, 0.06), "#3d405b", pos=(-0.8, 0.6, 1.5)),
                    part("WindowR", "box", (0.36, 0.6, 0.06), "#3d405b", pos=(0.8, 0.6, 1.5)),
                    part("Band", "box", (3.1, 0.2, 3.1), CASTLE_DARK, pos=(0, 1.4, 0))]),
                part("KeepRoof", "cone", (3.8, 2.0, 3.8), roof, pos=(0, 4.0, 0), children=[
                    part("Spire", "cylinder", (0.08, 1.0, 0.08), DARK, pos=(0, 1.4, 0)),
                    part("Pennant", "box", (0.7, 0.4, 0.04), GOLD, pos=(0.36, 1.7, 0))])]
    angle = math.tau * (level - 2) / 11
    x, z = 5.5 * math.cos(angle), 5.5 * math.sin(angle)
    height = 1.5 + 0.25 * level
    kinds = ["tower", "wall", "tower", "house", "tower", "wall", "tower", "house", "tower", "wall", "banner"]
    kind = kinds[level - 2]
    facing = -math.degrees(angle) + 90
    if kind == "tower":
        return [part("TowerBody", "cylinder", (1.6, height * 2, 1.6), stone, pos=(x, height, z), children=[
                    part("Ledge", "cylinder", (1.9, 0.3, 1.9), CASTLE_DARK, pos=(0, height - 0.1, 0)),
                    part("Slit", "box", (0.16, 0.5, 0.9), "#3d405b", pos=(0, height * 0.3, 0),
                         rot=(0, facing + 90, 0))] + battlements(0.8, height + 0.2, 6, 0.3)),
                part("TowerRoof", "cone", (2.0, 1.6, 2.0), roof, pos=(x, height * 2 + 1.0, z), children=[
                    part("Ball", "sphere", (0.22, 0.22, 0.22), GOLD, pos=(0, 0.85, 0))])]
    if kind == "wall":
        return [part("WallBody", "box", (3.2, 1.6, 0.6), stone, pos=(x, 0.8, z), rot=(0, facing, 0), children=[
            part("Walk", "box", (3.3, 0.14, 0.7), CASTLE_DARK, pos=(0, 0.8, 0))] + [
            part(f"Merlon{k + 1}", "box", (0.4, 0.4, 0.6), stone, pos=(-1.35 + 0.9 * k, 1.06, 0))
            for k in range(4)])]
    if kind == "house":
        return [part("HouseBody", "box", (1.8, 1.4, 1.8), "#fdf0d5", pos=(x, 0.7, z), rot=(0, facing, 0), children=[
                    part("Beam", "box", (1.86, 0.12, 1.86), DARK_WOOD, pos=(0, 0.3, 0)),
                    part("Door", "box", (0.5, 0.8, 0.06), DARK_WOOD, pos=(0, -0.3, 0.9)),
                    part("Window", "box", (0.36, 0.36, 0.06), "#8ecae6", pos=(-0.5, 0.05, 0.9))]),
                part("HouseRoof", "cone", (2.5, 1.2, 2.5), "#6f1d1b", pos=(x, 2.0, z)),
                part("Chimney", "box", (0.3, 0.6, 0.3), "#9c6644", pos=(x + 0.5, 2.1, z))]
    return [part("Pole", "cylinder", (0.15, 6, 0.15), DARK, pos=(0, 7.5, 0), children=[
                part("Finial", "sphere", (0.3, 0.3, 0.3), GOLD, pos=(0, 3.1, 0))]),
            part("Flag", "box", (1.4, 0.9, 0.05), CAMP_SLOT, pos=(0.75, 10, 0), children=[
                part("Emblem", "sphere", (0.4, 0.4, 0.07), GOLD),
                part("Tail", "cone", (0.5, 0.6, 0.05), CAMP_SLOT, pos=(0.9, 0, 0), rot=(0, 0, -90))])]


def gen_castle_parts():
    for level in range(1, 13):
        piece = castle_piece(level)
        if level == 1:
            # The base island carries the scenery that later levels sink; they are found below "CastleRoot".
            piece = [part("Island", "cylinder", (20, 1.0, 20), "#90be6d", pos=(0, -0.5, 0), children=[
                        part("Cliff", "cylinder", (19, 2.4, 19), "#b08968", pos=(0, -1.6, 0)),
                        part("Path", "box", (2.2, 0.04, 8), "#e9d8a6", pos=(0, 0.51, 4.2))])] + piece + \
                    [scenery_item(*item) for item in SCENERY]
        # Child 0 rises into place, child 1 is the dust that plays with it.
        root = node("CastlePart", children=[
            node("Piece", active=False, children=piece),
            node("FX", active=False, children=burst(["#e0d6c8", "#f4ede0"], 6, 3.0, 0.8, 0.3)),
        ])
        required = ["Piece", "FX"] + ([name for name, _, _ in SCENERY] if level == 1 else [])
        prefab(f"Castle_Piece{level:02d}", set_layer(root, MENU_SCENE), required)


def theme_meadow(k):
    kind = k % 4
    if kind == 0:
        return [part("Trunk", "cylinder", (0.7, 2.2, 0.7), WOOD, pos=(0, 1.1, 0)),
                part("Crown", "sphere", (3.4, 3.0, 3.4), "#38b000", pos=(0, 3.4, 0)),
                part("Top", "sphere", (2.0, 1.8, 2.0), "#70e000", pos=(0.4, 4.6, 0.2))]
    if kind == 1:
        return [part("Leaves", "cylinder", (3.0, 0.2, 3.0), "#55a630", pos=(0, 0.1, 0))] + [
            part(f"Flower{f + 1}", "sphere", (0.6, 0.45, 0.6), c,
                 pos=(1.0 * math.cos(f * 2.1), 0.45, 1.0 * math.sin(f * 2.1)))
            for f, c in enumerate(["#ff8fc7", "#ffd23f", WHITE])]
    if kind == 2:
        return [part("Hay", "cylinder", (1.8, 1.6, 1.8), "#f2c14e", pos=(0, 0.8, 0), rot=(0, 0, 90), children=[
                    part("Band", "cylinder", (1.86, 0.12, 1.86), "#d69e2e")]),
                part("Flower", "sphere", (0.5, 0.4, 0.5), "#ff4d6d", pos=(1.4, 0.3, 0.6))]
    return [part("Bush", "sphere", (2.6, 1.6, 2.2), "#4caf50", pos=(0, 0.7, 0)),
            part("Berry", "sphere", (0.35, 0.35, 0.35), "#ff4d6d", pos=(0.6, 1.3, 0.7)),
            part("Bloom", "sphere", (0.4, 0.3, 0.4), "#ffd23f", pos=(-0.7, 1.2, 0.6))]


def theme_desert(k):
    kind = k % 4
    if kind == 0:  # palm: a leaning trunk and fronds
        return [part("Trunk", "cylinder", (0.5, 5.0, 0.5), "#a47148", pos=(0.4, 2.5, 0), rot=(0, 0, -9), children=[
                    part("Fronds", "cone", (3.6, 0.8, 3.6), "#52b788", pos=(0, 2.7, 0)),
                    part("Coconut", "sphere", (0.4, 0.4, 0.4), "#7f5539", pos=(0.2, 2.3, 0.2))]),
                part("Mound", "sphere", (2.4, 0.6, 2.4), "#f4d58d", pos=(0, 0, 0))]
    if kind == 1:  # dune
        return [part("Dune", "sphere", (9.0, 2.6, 5.0), "#f2cc8f", pos=(0, 0, 0)),
                part("Crest", "sphere", (5.0, 1.6, 2.6), "#f6dba6", pos=(0.8, 0.9, 0.4))]
    if kind == 2:  # cactus
        return [part("Cactus", "capsule", (0.8, 3.4, 0.8), "#588157", pos=(0, 1.7, 0), children=[
                    part("ArmC", "capsule", (0.45, 1.2, 0.45), "#588157", pos=(0.55, 0.3, 0)),
                    part("ArmD", "capsule", (0.4, 1.0, 0.4), "#588157", pos=(-0.5, -0.1, 0)),
                    part("Bloom", "sphere", (0.3, 0.2, 0.3), "#ff8fc7", pos=(0, 1.75, 0))])]
    return [part("Rock", "box", (2.2, 1.6, 1.8), "#d4a373", pos=(0, 0.8, 0), rot=(0, 20, 6)),
            part("Cap", "box", (2.4, 0.4, 2.0), "#bc6c25", pos=(0, 1.75, 0), rot=(0, 20, 0))]


def theme_snow(k):
    kind = k % 4
    if kind in (0, 2):  # snowy pine
        h = 1.0 + 0.15 * (k % 3)
        return [part("Trunk", "cylinder", (0.45, 1.0, 0.45), DARK_WOOD, pos=(0, 0.5, 0)),
                part("Pine", "cone", (3.0 * h, 2.4 * h, 3.0 * h), "#2a6f4f", pos=(0, 2.0 * h, 0)),
                part("PineTop", "cone", (2.0 * h, 2.0 * h, 2.0 * h), "#2d6a4f", pos=(0, 3.3 * h, 0)),
                part("SnowCap", "cone", (1.1 * h, 1.0 * h, 1.1 * h), WHITE, pos=(0, 4.0 * h, 0))]
    if kind == 1:  # snowman
        return [part("Base", "sphere", (1.6, 1.5, 1.6), WHITE, pos=(0, 0.7, 0)),
                part("Middle", "sphere", (1.1, 1.0, 1.1), WHITE, pos=(0, 1.8, 0)),
                part("Head", "sphere", (0.8, 0.8, 0.8), WHITE, pos=(0, 2.6, 0), children=[
                    part("Carrot", "cone", (0.14, 0.4, 0.14), "#ff9f1c", pos=(0, 0, 0.5), rot=(90, 0, 0)),
                    part("Hat", "cylinder", (0.6, 0.5, 0.6), DARK, pos=(0, 0.5, 0))])]
    return [part("Ice", "box", (1.6, 2.4, 1.4), "#a8e6ff", pos=(0, 1.2, 0), rot=(8, 30, 5)),
            part("Drift", "sphere", (3.0, 0.8, 2.4), "#f1f8ff", pos=(0.6, 0.1, 0.4))]


def theme_volcano(k):
    kind = k % 4
    if kind == 0:  # a volcano cone with a lava mouth
        return [part("Cone", "cone", (9.0, 7.0 + k % 3, 9.0), "#3d2b24", pos=(0, 3.5, 0), children=[
                    part("Lava", "cylinder", (2.0, 0.3, 2.0), "#ff5400", pos=(0, 3.0, 0)),
                    part("Glow", "sphere", (1.6, 0.9, 1.6), "#ffb000", pos=(0, 3.4, 0)),
                    part("Flow", "box", (0.6, 4.0, 0.3), "#ff7b00", pos=(0, 0.5, 2.3), rot=(-30, 0, 0))])]
    if kind == 1:  # lava pool
        return [part("Rim", "cylinder", (4.4, 0.4, 3.6), "#4a3530", pos=(0, 0.1, 0)),
                part("Pool", "cylinder", (3.6, 0.44, 2.8), "#ff5400", pos=(0, 0.12, 0)),
                part("Bubble", "sphere", (0.6, 0.4, 0.6), "#ffb000", pos=(0.6, 0.4, 0.3))]
    if kind == 2:  # jagged rocks
        return [part("Spire", "cone", (1.8, 3.6, 1.8), "#2b1d19", pos=(0, 1.8, 0), rot=(0, 0, 8)),
                part("SpireB", "cone", (1.2, 2.4, 1.2), "#4a3530", pos=(1.1, 1.2, 0.4), rot=(10, 0, -12)),
                part("Ember", "sphere", (0.3, 0.3, 0.3), "#ff5400", pos=(-0.6, 0.2, 0.7))]
    return [part("Boulder", "sphere", (2.6, 1.8, 2.2), "#3d2b24", pos=(0, 0.7, 0)),
            part("Crack", "box", (1.8, 0.12, 0.14), "#ff7b00", pos=(0, 1.2, 0.9), rot=(0, 0, 15))]


def theme_jungle(k):
    kind = k % 4
    if kind in (0, 2):  # tall jungle tree with layered canopy and a vine
        return [part("Trunk", "cylinder", (0.8, 6.0, 0.8), "#6f4518", pos=(0, 3.0, 0), children=[
                    part("Vine", "cylinder", (0.1, 3.0, 0.1), "#2d6a4f", pos=(0.45, 0.2, 0))]),
                part("Canopy", "sphere", (5.0, 2.0, 5.0), "#2d6a4f", pos=(0, 6.4, 0)),
                part("CanopyTop", "sphere", (3.2, 1.6, 3.2), "#40916c", pos=(0.6, 7.4, 0.3)),
                part("Roots", "cone", (1.8, 1.0, 1.8), "#6f4518", pos=(0, 0.5, 0))]
    if kind == 1:  # ferns
        return [part(f"Frond{f + 1}", "box", (0.5, 0.1, 2.4), "#52b788",
                     pos=(0.7 * math.sin(f * 1.57), 0.6, 0.7 * math.cos(f * 1.57)), rot=(-25, f * 90, 0))
                for f in range(4)] + [part("Flower", "sphere", (0.5, 0.4, 0.5), "#ff006e", pos=(0, 0.8, 0))]
    return [part("Leaf", "sphere", (3.0, 1.4, 2.4), "#1b4332", pos=(0, 0.6, 0)),
            part("Stone", "box", (1.6, 1.4, 1.4), "#6c757d", pos=(1.2, 0.6, -0.6), rot=(0, 25, 0), children=[
                part("Moss", "box", (1.66, 0.3, 1.46), "#74c69d", pos=(0, 0.6, 0))])]


THEMES = {
    # name: (backdrop colour, item maker, ring radius of the scenery)
    "Theme_Meadow": ("#7cb518", theme_meadow),
    "Theme_Desert": ("#e9c46a", theme_desert),
    "Theme_Snow": ("#d6e6f2", theme_snow),
    "Theme_Volcano": ("#5a3e36", theme_volcano),
    "Theme_Jungle": ("#386641", theme_jungle),
}


def gen_themes():
    for name, (ground, shape) in THEMES.items():
        items = []
        for k in range(20):
            angle = math.tau * k / 20
            # Just beyond the verge of the largest field (88 deep), so the scenery is in sight from the fences.
            radius = 47 + (k % 3) * 5
            items.append(node(f"Item{k + 1:02d}", pos=(radius * math.cos(angle), 0, radius * math.sin(angle)),
                              rot=(0, k * 37 % 360, 0), children=shape(k)))
        # The backdrop lies a hair under the field's top, so the field hides it and it covers the level's own verge
        # round the fences in the theme's colour; it is scenery only, never navigation ground.
        prefab(name, node("Theme", children=[
            part("Backdrop", "plane", (260, 1, 260), ground, pos=(0, -0.05, 0)),
            node("Scenery", children=items)]))


# ---------------------------------------------------------------------------------------------
# Level scenes


def polar(radius, degrees):
    a = math.radians(degrees)
    return (round(radius * math.cos(a), 3), 0.0, round(radius * math.sin(a), 3))


def ring(radius, count, start=270.0):
    return [polar(radius, start + 360.0 * k / count) for k in range(count)]


# Per layout: ground shape and size, build sites (home sites first), enemy spawn points.
LAYOUTS = {
    "Level_Guide": {"ground": ("box", 70, 44), "sites": [(-25, 0, 0), (25, 0, 0), (0, 0, 12)], "guide": True},
    "Level_Arena2A": {"ground": ("box", 52, 64), "sites": [(0, 0, -22), (0, 0, 22), (-11, 0, 0), (11, 0, 0)]},
    "Level_Arena2B": {"ground": ("box", 44, 88),
                      "sites": [(0, 0, -36), (0, 0, 36), (-10, 0, -14), (10, 0, 14), (10, 0, -14), (-10, 0, 14)]},
    "Level_Arena3A": {"ground": ("cylinder", 62), "sites": ring(23, 3) + [polar(12, 330), polar(12, 210)]},
    "Level_Arena3B": {"ground": ("cylinder", 62), "sites": ring(23, 3) + ring(12, 3, 330)},
    "Level_Arena4A": {"ground": ("cylinder", 66), "sites": ring(25, 4) + [polar(12, 315), polar(12, 135)]},
    "Level_Arena4B": {"ground": ("cylinder", 66), "sites": ring(25, 4) + [(0, 0, 0)]},
    "Level_Arena5A": {"ground": ("cylinder", 68), "sites": ring(25, 5) + [(0, 0, 0)]},
    "Level_Arena6A": {"ground": ("cylinder", 72), "sites": ring(27, 6)},
    "Level_Champ1": {"ground": ("box", 64, 84), "sites": [(0, 0, -12), (-13, 0, 5), (13, 0, 5)],
                     "enemies": [(-18, 0, 34), (18, 0, 34)]},
    "Level_Champ2": {"ground": ("box", 68, 84), "sites": [(0, 0, -12), (-15, 0, 3), (15, 0, 3), (0, 0, 16)],
                     "enemies": [(-24, 0, 34), (0, 0, 37), (24, 0, 34)]},
    "Level_Champ3": {"ground": ("box", 72, 84), "sites": [(-9, 0, -12), (9, 0, -12), (-17, 0, 6), (17, 0, 6)],
                     "enemies": [(-26, 0, 34), (-9, 0, 37), (9, 0, 37), (26, 0, 34)]},
}
GUIDE_PILE = (-12.0, 0.0, 0.0)
CROSSBOW_OFFSET = 9.0  # from the site centre: clear of the widest tower footprint (turned by 45 degrees)


def read_layouts():
    """Scenes/Layouts.txt (written by gen_data_tables.py) is the contract: camps, sites and spawn points."""
    rows = {}
    with open(LAYOUT_TABLE, encoding="utf-8") as table:
        for line in table:
            cols = line.rstrip("\n").split("\t")
            if not cols or cols[0].startswith("#") or len(cols) < 7:
                continue
            rows[cols[3]] = (int(cols[4]), int(cols[5]), int(cols[6]))
    return rows


def crossbow_offset(site):
    x, _, z = site
    length = math.hypot(x, z)
    if length < 1e-6:
        dx, dz = 0.0, 1.0
    else:
        dx, dz = -x / length, -z / length
    # Beside the tower, a quarter turn from the way to the centre, so the path in stays free.
    return (round(-dz * CROSSBOW_OFFSET, 3), 0.0, round(dx * CROSSBOW_OFFSET, 3))


def build_site(index, pos, guide_variant):
    site_type = "DinoBuildGuideComponent" if guide_variant else "DinoBuildComponent"
    cannon_type = "CannonBuildGuideComponent"
    hammer = node("Hammer", pos=(0, 2.6, 0), children=[
        part("Handle", "cylinder", (0.15, 1.2, 0.15), WOOD, rot=(0, 0, 90)),
        part("Head", "box", (0.5, 0.5, 0.8), STONE, pos=(0.6, 0, 0)),
    ])
    hide = node("HideNode", children=[
        part("Planks", "box", (2.4, 0.3, 1.2), WOOD, pos=(0, 0.15, 0)),
        part("Sign", "box", (1.2, 0.8, 0.1), "#f8edeb", pos=(0, 1.2, 0), children=[
            part("Post", "cylinder", (0.12, 1.0, 0.12), WOOD, pos=(0, -0.7, 0))]),
        hammer,
    ])
    cannon = game_component(node("CannonBuild", pos=crossbow_offset(pos), children=[
        part("Pad", "cylinder", (3.6, 0.05, 3.6), "#e5e5e5", pos=(0, 0.03, 0))]), cannon_type)
    fields = {"TipsColor": "#ffffff", "AITipsColor": "#ff4a4a"} if guide_variant else {}
    # Child 0 is the range circle: radius 1, scaled to the tower's range at run time.
    site = node(f"BuildSite{index}", pos=pos, children=[
        part("AttrackRange", "cylinder", (2, 0.01, 2), CAMP_COLOURS["Public"] + "66", pos=(0, 0.02, 0)),
        hide,
        cannon,
    ])
    return game_component(site, site_type, fields)


def arena_ground(shape):
    if shape[0] == "box":
        _, width, depth = shape
        ground = node("Ground", pos=(0, -0.5, 0), layer=GROUND,
                      comps=[mesh("box", (width, 1, depth), "#a7c957"), box_collider((width, 1, depth)),
                             {"type": "NavGround"}])
        half_w, half_d = width / 2, depth / 2
        fences = [("FenceNorth", (0, 0.6, half_d + 0.3), (width + 1.2, 1.2, 0.6)),
                  ("FenceSouth", (0, 0.6, -half_d - 0.3), (width + 1.2, 1.2, 0.6)),
                  ("FenceEast", (half_w + 0.3, 0.6, 0), (0.6, 1.2, depth)),
                  ("FenceWest", (-half_w - 0.3, 0.6, 0), (0.6, 1.2, depth))]
        walls = [node(name, pos=pos, comps=[mesh("box", size, FENCE), box_collider(size),
                                            {"type": "NavGround", "walkable": False}]) for name, pos, size in fences]
        extent = max(half_w, half_d)
    else:
        _, diameter = shape
        side = round(diameter * 0.71, 3)
        # Two squares turned against each other approximate the disc for the physics floor.
        ground = node("Ground", pos=(0, -0.5, 0), layer=GROUND,
                      comps=[mesh("cylinder", (diameter, 1, diameter), "#a7c957"), box_collider((side, 1, side)),
                             {"type": "NavGround"}],
                      children=[node("FloorTurned", rot=(0, 45, 0), layer=GROUND,
                                     comps=[box_collider((side, 1, side))])])
        radius = diameter / 2 + 0.3
        walls = []
        for k in range(24):
            angle = 360.0 * k / 24
            length = 2 * math.pi * radius / 24 + 0.2
            x, _, z = polar(radius, angle)
            walls.append(node(f"Fence{k + 1:02d}", pos=(x, 0.6, z), rot=(0, 90 - angle, 0),
                              comps=[mesh("box", (length, 1.2, 0.6), FENCE), box_collider((length, 1.2, 0.6)),
                                     {"type": "NavGround", "walkable": False}]))
        extent = diameter / 2
    # Scenery only (no navigation ground below "Decor"): a grass verge and an earth bank round the field, then
    # trees, bushes, rocks and flowers dotted round outside the fence.
    if shape[0] == "box":
        verge = [part("Verge", "box", (width + 7, 1, depth + 7), "#7fb347", pos=(0, -0.56, 0)),
                 part("Bank", "box", (width + 8, 3, depth + 8), "#a9744f", pos=(0, -2.2, 0))]
    else:
        verge = [part("Verge", "cylinder", (diameter + 7, 1, diameter + 7), "#7fb347", pos=(0, -0.56, 0)),
                 part("Bank", "cylinder", (diameter + 8, 3, diameter + 8), "#a9744f", pos=(0, -2.2, 0))]
    decor = []
    for k in range(14):
        x, _, z = polar(extent + 3.2 + (k % 3) * 0.8, 9 + 360 / 14 * k)
        kind = k % 4
        if kind == 0:
            shapes = [part("Trunk", "cylinder", (0.5, 1.4, 0.5), DARK_WOOD, pos=(0, 0.7, 0)),
                      part("Crown", "sphere", (2.4, 2.2, 2.4), "#43aa3b", pos=(0, 2.3, 0)),
                      part("Top", "sphere", (1.4, 1.3, 1.4), "#6fcf4f", pos=(0.2, 3.3, 0.1))]
        elif kind == 1:
            shapes = [part("Bush", "sphere", (1.8, 1.2, 1.6), "#3f9c35", pos=(0, 0.5, 0)),
                      part("Berry1", "sphere", (0.25, 0.25, 0.25), "#ff4d6d", pos=(0.4, 0.9, 0.5)),
                      part("Berry2", "sphere", (0.25, 0.25, 0.25), "#ff4d6d", pos=(-0.4, 0.8, 0.55))]
        elif kind == 2:
            shapes = [part("Stone", "sphere", (2.0 + k % 2, 1.3, 1.7), STONE, pos=(0, 0.4, 0)),
                      part("Pebble", "sphere", (0.8, 0.5, 0.7), "#c9c2b8", pos=(1.1, 0.15, 0.4))]
        else:
            shapes = [part(f"Flower{f + 1}", "sphere", (0.35, 0.25, 0.35), c,
                           pos=(0.6 * math.cos(f * 2.1), 0.25, 0.6 * math.sin(f * 2.1)))
                      for f, c in enumerate(["#ffd23f", "#ff8fc7", WHITE])] + [
                      part("Leaves", "cylinder", (1.6, 0.15, 1.6), "#4caf50", pos=(0, 0.07, 0))]
        decor.append(node(f"Decor{k + 1:02d}", pos=(x, 0, z), rot=(0, k * 41 % 360, 0), children=shapes))
    return node("StaticObject", children=[ground, node("Fences", children=walls),
                                          node("Decor", children=verge + decor)])


def camera_roots():
    # The rig: root (tag CameraRoot) -> arm -> camera point -> camera. The view presets move the arm and point.
    rig = node("CameraRoot", tag="CameraRoot", children=[
        node("Arm", rot=(45, 0, 0), children=[
            node("CameraPoint", pos=(0, 0, -30), children=[
                node("MainCamera", tag="MainCamera", comps=[
                    {"type": "Camera", "fieldOfView": 40, "near": 0.3, "far": 400, "depth": 0}])])])])
    # Draws nothing of the world (UI layer only) over the main camera; the HUD projects through it.
    ui_camera = node("UICamera", tag="UICamera", pos=(0, 0, -1000), comps=[
        {"type": "Camera", "orthographic": True, "orthographicSize": 5, "near": 0.3, "far": 100, "depth": 1,
         "cullingMask": [5], "clearFlags": "depth"}])
    return [rig, ui_camera]


def gen_level_scenes():
    layouts = read_layouts()
    missing = sorted(set(layouts) ^ set(LAYOUTS))
    if missing:
        raise SystemExit(f"layouts out of step with Scenes/Layouts.txt: {missing}")
    for name, layout in LAYOUTS.items():
        camps, site_count, enemy_count = layouts[name]
        sites = layout["sites"]
        enemies = layout.get("enemies", [])
        if len(sites) != site_count or len(enemies) != enemy_count:
            raise SystemExit(f"{name}: {len(sites)} sites / {len(enemies)} spawn points, "
                             f"Layouts.txt says {site_count} / {enemy_count}")
        champ = name.startswith("Level_Champ")
        # The first root is the game start node: the camera's target while the players come in.
        roots = [node("GameStartNode")] + camera_roots() + [arena_ground(layout["ground"])]
        roots.append(node("TowerBuildNodes", children=[build_site(k + 1, pos, not champ)
                                                       for k, pos in enumerate(sites)]))
        required = ["GameStartNode", "StaticObject", "TowerBuildNodes", "CameraRoot/Arm/CameraPoint/MainCamera"]
        for k in range(len(sites)):
            site = f"TowerBuildNodes/BuildSite{k + 1}"
            required += [site, site + "/AttrackRange", site + "/HideNode", site + "/HideNode/Hammer",
                         site + "/CannonBuild"]
        if champ:
            points = []
            for k, pos in enumerate(enemies):
                x, _, z = pos
                facing = math.degrees(math.atan2(-x, -z))  # towards the arena centre
                points.append(game_component(node(f"EnemyPoint{k + 1}", pos=pos, rot=(0, facing, 0), children=[
                    part("Portal", "cylinder", (3, 0.05, 3), "#6a040f88", pos=(0, 0.03, 0)),
                    part("Totem", "box", (0.6, 2.4, 0.6), DARK_WOOD, pos=(0, 1.2, -1.6))]),
                    "EnemyProduceComppnent"))
            roots.append(node("EnemyNode", children=points))
            required += ["EnemyNode"] + [f"EnemyNode/EnemyPoint{k + 1}" for k in range(len(enemies))]
        if layout.get("guide"):
            pile = game_component(node("GuideFoods", pos=GUIDE_PILE, comps=[
                box_collider((3, 2, 3), center=(0, 1, 0), trigger=True)], children=[
                part("Mat", "cylinder", (2.4, 0.05, 2.4), "#ffd60a88", pos=(0, 0.03, 0))]),
                "GuideFoodsComponent", {"TipsColor": "#ffffff"})
            roots.append(pile)
            required.append("GuideFoods")
        scene(name, roots, required, ["CameraRoot", "UICamera", "MainCamera"])


# ---------------------------------------------------------------------------------------------
# Home scene

ISLANDS = 27
HOME_POSITION = (-300, 0, 0)


def island_x(index):
    return round(6.5 * math.sin(index * 1.1), 3)


def castle_surround(centre):
    """Scenery round the castle's meadow, outside the castle island's reach (radius 10): a sandy shore in the sea,
    trees, rocks and flowers along the rim and a jetty. Nothing here is looked up."""
    items = [part("Shore", "cylinder", (46, 1.6, 46), "#f2d479", pos=(0, -2.6, 0)),
             part("Sea", "cylinder", (150, 0.2, 150), "#48cae4", pos=(0, -3.2, 0)),
             part("Jetty", "box", (3, 0.3, 9), WOOD, pos=(0, -1.4, 24), children=[
                 part(f"Pile{k + 1}", "cylinder", (0.4, 2.2, 0.4), DARK_WOOD, pos=(1.2 * (k % 2 * 2 - 1), -0.9, 3.6))
                 for k in range(2)])]
    for k in range(16):
        x, _, z = polar(14.5 + (k % 3) * 1.8, 11 + 360 / 16 * k)
        kind = k % 4
        if kind in (0, 2):
            shapes = [part("Trunk", "cylinder", (0.5, 1.6, 0.5), DARK_WOOD, pos=(0, 0.8, 0)),
                      part("Crown", "cone", (2.6, 2.6, 2.6), "#2d9d5a", pos=(0, 2.6, 0)),
                      part("Top", "cone", (1.8, 1.8, 1.8), "#52c27a", pos=(0, 3.8, 0))]
        elif kind == 1:
            shapes = [part("Stone", "sphere", (2.2, 1.3, 1.8), STONE, pos=(0, 0.4, 0)),
                      part("Pebble", "sphere", (0.9, 0.6, 0.8), "#c9c2b8", pos=(1.2, 0.2, 0.5))]
        else:
            shapes = [part(f"Flower{f + 1}", "sphere", (0.45, 0.35, 0.45), c,
                           pos=(0.8 * math.cos(f * 2.1), 0.25, 0.8 * math.sin(f * 2.1)))
                      for f, c in enumerate(["#ffd23f", "#ff8fc7", WHITE])]
        items.append(node(f"Decor{k + 1:02d}", pos=(x, -1, z), rot=(0, k * 47 % 360, 0), children=shapes))
    # Low bushes and flowers just outside the island, where the castle camera looks across.
    for k in range(10):
        x, _, z = polar(11.6 + (k % 2) * 0.9, 25 + 36 * k)
        shapes = [part("Bush", "sphere", (1.6, 1.0, 1.4), "#3f9c35", pos=(0, 0.4, 0)),
                  part("Bloom", "sphere", (0.4, 0.3, 0.4), ["#ff8fc7", "#ffd23f", WHITE][k % 3], pos=(0.3, 0.9, 0.3))]
        items.append(node(f"Verge{k + 1:02d}", pos=(x, -1, z), children=shapes))
    return node("CastleSurround", pos=centre, children=items)


def gen_home_scene():
    green, yellow, red = "#43d14f", "#ffd23a", "#ff4a4a"
    islands = []
    for i in range(ISLANDS):
        z = 18 * i - 3
        islands.append(node(f"Cylinder{i + 1}", pos=(island_x(i), -6.8, z),
                            comps=[mesh("cylinder", (7, 10, 7), "#f2d479", red)], children=[
            # Laid flat on the top; the map turns it to face the camera.
            node("LevelLabel", pos=(0, 5.05, 0), rot=(90, 0, 0), comps=[text_mesh(str(i + 1), 1.6, WHITE, 48)]),
            # The ring marks the level to play: the first island's until the map moves it on.
            part("Cylinder3", "cylinder", (8.4, 0.3, 8.4), "#ffffffcc", pos=(0, 1, 0), active=i == 0),
            part("Grass", "cylinder", (6.2, 0.1, 6.2), "#7ddc4f", pos=(0, 4.96, 0)),
            part("Palm", "cylinder", (0.35, 2.2, 0.35), WOOD, pos=(2.2, 6.1, -1.6), children=[
                part("Fronds", "cone", (2.2, 0.8, 2.2), "#2dc653", pos=(0, 1.2, 0))]) if i % 3 == 1 else
            part("Rock", "sphere", (1.0, 0.6, 0.9), STONE, pos=(-2.1, 5.2, -1.8)),
        ]))
    clouds = [part(f"Puff{k + 1}", "sphere", (6 + k % 3, 2.5, 4), "#ffffffdd",
                   pos=(-14 + 7 * k, k % 2 * 1.5, (k % 3) * 4)) for k in range(5)]
    level_map = game_component(node("LevelMap", children=[
        node("MapCameraNode", pos=(0, 0, 0)),
        node("Land", children=islands),
        node("Paths"),
        node("RewardBox"),
        node("Other", children=[node("Cloud", pos=(0, 10, 18 * 11), children=clouds)]),
        # Template the map clones for every path dot; kept switched off.
        part("PathDot", "cylinder", (0.7, 0.2, 0.7), WHITE, active=False),
        part("Sea", "plane", (240, 1, 2400), "#48cae4", pos=(0, -9, 1180)),
    ]), "LevelMapComponent", {"PositionCount": 8, "GreenMaterial": green, "YellowMaterial": yellow,
                              "RedMaterial": red})
    castle_at = (140, 0, 0)
    # Level scenes load beside the home and sit round the origin; the home page keeps well clear of them.
    home = node("HomePage", pos=HOME_POSITION, children=[
        level_map,
        part("CastleGround", "cylinder", (40, 2, 40), "#52b788", pos=(castle_at[0], -2, castle_at[2])),
        castle_surround(castle_at),
        # Castle parts attach here at run time; it holds nothing of its own, so a fresh home rebuilds them.
        node("CastleRoot", pos=castle_at),
        node("CastleCameraNode", pos=castle_at),
    ])
    set_layer(home, MENU_SCENE)
    required = ["HomePage/LevelMap", "HomePage/LevelMap/MapCameraNode", "HomePage/LevelMap/Land",
                "HomePage/LevelMap/Paths", "HomePage/LevelMap/RewardBox", "HomePage/LevelMap/Other/Cloud",
                "HomePage/CastleRoot", "HomePage/CastleCameraNode"]
    for i in range(ISLANDS):
        island = f"HomePage/LevelMap/Land/Cylinder{i + 1}"
        required += [island, island + "/LevelLabel", island + "/Cylinder3"]
    scene("Home", [home], required)


# ---------------------------------------------------------------------------------------------


def report_strays(folder, written):
    # Files of other tools may live here too; list the ones this script does not write instead of deleting them.
    if not os.path.isdir(folder):
        return
    for entry in sorted(os.listdir(folder)):
        if entry.endswith(".json") and entry[:-5] not in written:
            print(f"note: {os.path.relpath(os.path.join(folder, entry), OUT)} is not written by this script")


def main():
    gen_player()
    gen_skins()
    gen_helmets()
    gen_weapons()
    gen_towers()
    gen_archers()
    gen_crossbow()
    gen_bullets()
    gen_bricks()
    gen_enemies()
    gen_props()
    gen_sensors()
    gen_effects()
    gen_front_end()
    gen_castle_parts()
    gen_themes()
    gen_level_scenes()
    gen_home_scene()

    report_strays(PREFABS, PREFAB_FILES)
    report_strays(SCENES, SCENE_FILES)
    for name, data in sorted(PREFAB_FILES.items()):
        write_json(os.path.join(PREFABS, name + ".json"), data)
    for name, data in sorted(SCENE_FILES.items()):
        write_json(os.path.join(SCENES, name + ".json"), data)
    write_json(os.path.join(TOOLS, "required_children.json"), dict(sorted(REQUIRED.items())))
    write_json(os.path.join(TOOLS, "required_tags.json"), {k: v for k, v in sorted(TAGS.items()) if v})
    print(f"{len(PREFAB_FILES)} prefabs, {len(SCENE_FILES)} scenes")


if __name__ == "__main__":
    main()
