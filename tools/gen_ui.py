#!/usr/bin/env python3
"""Writes the UI form layouts under assets/UI.

Run from anywhere: python3 tools/gen_ui.py. The output is committed; rerun after editing a form below and check
the result with `arena check`. `--out DIR` writes the same files under DIR (laid out as the repository:
DIR/assets/UI/...) instead, which is how tools/check_generated.sh compares them with the committed ones.

Layouts are designed on a 1080x1920 portrait reference; anchors, not absolute positions, place everything that must
follow the window's edges, so a landscape window reads well too. Node names are the names the form classes and
tests look children up by. A new form is one function returning its root node plus one line in FORMS.
"""

import argparse
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# ---------------------------------------------------------------------------------------------
# Nodes and placement.

FULL = ((0, 0), (1, 1))
TOP_RIGHT = ((1, 1), (1, 1))
TOP_CENTRE = ((0.5, 1), (0.5, 1))
TOP_STRETCH = ((0, 1), (1, 1))
LEFT_MIDDLE = ((0, 0.5), (0, 0.5))
CENTRE = None  # the loader's default anchors and pivot: the parent's centre


def rect(anchors=CENTRE, pivot=None, pos=None, size=None):
    """A rect in reference pixels; anchors is (anchorMin, anchorMax). Omitted parts take the loader's defaults."""
    out = {}
    if anchors is not None:
        out["anchorMin"] = list(anchors[0])
        out["anchorMax"] = list(anchors[1])
    if pivot is not None:
        out["pivot"] = list(pivot)
    if pos is not None:
        out["anchoredPosition"] = list(pos)
    if size is not None:
        out["sizeDelta"] = list(size)
    return out


def node(name, placement, components=(), children=(), active=True):
    if "/" in name or not name:
        raise SystemExit(f"bad node name {name!r}")
    out = {"name": name}
    if not active:
        out["active"] = False
    out["rect"] = placement
    if components:
        out["components"] = list(components)
    if children:
        names = [child["name"] for child in children]
        if len(set(names)) != len(names):
            raise SystemExit(f"{name}: children share a name: {names}")
        out["children"] = list(children)
    return out


# ---------------------------------------------------------------------------------------------
# Components.


def canvas_component(sorting_order):
    return {"type": "Canvas", "overrideSorting": True, "sortingOrder": sorting_order}


def image_component(sprite, raycast=True):
    out = {"type": "Image", "sprite": sprite}
    if not raycast:
        out["raycastTarget"] = False
    return out


def text_component(text, font_size, alignment):
    return {"type": "Text", "text": text, "fontSize": font_size, "alignment": alignment}


def button_component():
    # No click-sound component is registered yet; when one is, a button gains it here, in every form at once.
    return {"type": "CommonButton"}


# ---------------------------------------------------------------------------------------------
# Shared widgets.


def form_root(name, sorting_order, *extra_components, children=(), form=None):
    """A form's full-screen root: its canvas, then the form's own component (by default named as the form)."""
    components = [canvas_component(sorting_order), form or {"type": name}, *extra_components]
    return node(name, rect(FULL, size=(0, 0)), components, children)


def panel(name, placement, sprite=None, children=(), active=True, components=()):
    """An anchored container, with a background picture when sprite is given."""
    own = ([image_component(sprite)] if sprite else []) + list(components)
    return node(name, placement, own, children, active)


def image(name, placement, sprite, raycast=True, active=True):
    return node(name, placement, [image_component(sprite, raycast)], active=active)


def text(name, placement, value="", font_size=40, alignment="middleLeft", active=True):
    return node(name, placement, [text_component(value, font_size, alignment)], active=active)


def button(name, placement, sprite="Normal/Common/Button", label=None, icon=None, children=()):
    """A clickable picture; label is a dictionary key shown in child "Label", icon a picture in child "Icon"."""
    parts = []
    if icon is not None:
        parts.append(image("Icon", rect(LEFT_MIDDLE, pos=(70, 0), size=(96, 96)), icon, raycast=False))
    if label is not None:
        parts.append(text("Label", rect(FULL, pos=(60, 0), size=(-140, 0)), label))
    return node(name, placement, [image_component(sprite), button_component()], parts + list(children))


def close_button(name, sprite):
    """The close cross in a panel's top-right corner; name is the child the form looks up."""
    return button(name, rect(TOP_RIGHT, pivot=(1, 1), pos=(-20, -20), size=(110, 110)), sprite)


def gold_counter(name, placement, icon):
    """The front-end gold counter: a coin and the amount in child "GoldLable", kept up to date by GoldComponent
    (which must be registered before a layout uses it: the loader refuses unknown component types)."""
    coin = image("Icon", rect(LEFT_MIDDLE, pos=(50, 0), size=(80, 80)), icon, raycast=False)
    amount = text("GoldLable", rect(FULL, pos=(50, 0), size=(-120, 0)), "0", 44)
    return panel(name, placement, "Normal/Common/Panel", [coin, amount], components=[{"type": "GoldComponent"}])


# ---------------------------------------------------------------------------------------------
# Forms: one function each, returning the root node.


RANK_SLOTS = 6
RANK_ROW = 84  # reference pixels from one rank slot to the next


def rank_slot_rect(index):
    return rect(TOP_STRETCH, (0.5, 1), (0, -index * RANK_ROW), (0, RANK_ROW - 8))


def rank_bar():
    """The rank bar down the left edge: empty slots under "RankPoint" (slot 0 on top) and, in a twin container over
    the same rectangle, the items under "RankNode" that RankUI moves onto the slot of their rank."""
    points = node("RankPoint", rect(FULL, size=(0, 0)),
                  children=[node(f"Point{i}", rank_slot_rect(i)) for i in range(RANK_SLOTS)])

    def item(index):
        name = text("RankLable", rect(FULL, pos=(-30, 0), size=(-100, 0)), "", 36)
        level = text("TowerLevelLable", rect(((1, 0), (1, 1)), (1, 0.5), (-16, 0), (70, 0)), "1", 40, "middleRight")
        death = image("DeathImage", rect(LEFT_MIDDLE, pos=(-10, 0), size=(44, 44)), "HUD/DeathMark", raycast=False,
                      active=False)
        return panel(f"Item{index}", rank_slot_rect(index), "Normal/Common/Panel", [name, level, death],
                     active=False, components=[{"type": "RankItem"}])

    items = node("RankNode", rect(FULL, size=(0, 0)), children=[item(i) for i in range(RANK_SLOTS)])
    return node("RankUI", rect(((0, 1), (0, 1)), (0, 1), (20, -150), (340, RANK_SLOTS * RANK_ROW)),
                [{"type": "RankUI"}], [points, items])


def timer(name):
    """A clock at the top centre: its background is a button (the debug shortcut), TimerUI writes child "TimeLable"."""
    time = text("TimeLable", rect(FULL, size=(0, 0)), "00:00", 64, "middleCenter")
    out = button(name, rect(TOP_CENTRE, (0.5, 1), (0, -30), (280, 110)), "Normal/Common/Panel", children=[time])
    out["components"].append({"type": "TimerUI"})
    return out


def kill_tips():
    """The knock-out notice below the timer: "KillTips" slides from "Start" to "End" and hides again."""
    notice = panel("KillTips", rect(TOP_CENTRE, (0.5, 1), (0, -160), (560, 90)), "Normal/Common/Panel", [
        image("Icon", rect(LEFT_MIDDLE, pos=(50, 0), size=(56, 56)), "HUD/DeathMark", raycast=False),
        text("PlayerName", rect(FULL, pos=(40, 0), size=(-120, 0)), "", 44, "middleCenter"),
    ], active=False)
    start = node("Start", rect(TOP_CENTRE, (0.5, 1), (0, -120), (10, 10)))
    end = node("End", rect(TOP_CENTRE, (0.5, 1), (0, -160), (10, 10)))
    return node("KillTipsUI", rect(FULL, size=(0, 0)), [{"type": "KillTipsUI"}], [notice, start, end])


WAVE_MARKERS = 6


def wave_markers():
    """The championship's wave markers over the whole screen (they follow their spawn points from its centre); a
    marker without a spawn point hides itself."""
    def marker(index):
        fill = image("FillMask", rect(FULL, size=(-16, -16)), "HUD/EnemyProduce", raycast=False)
        fill["components"][0].update({"imageType": "filled", "fillMethod": "radial360", "fillAmount": 0})
        ring = image_component("Normal/Common/Panel", raycast=False)
        return node(f"EnemyProduce{index}", rect(size=(100, 100)), [ring, {"type": "EnemyProduceUIComponent"}],
                    [fill], active=False)

    return node("EnemyProduceUI", rect(FULL, size=(0, 0)), children=[marker(i) for i in range(WAVE_MARKERS)])


def game_form():
    background = image("Background", rect(FULL, size=(0, 0)), "Normal/Common/Panel", raycast=False)
    normal = node("NormalGame", rect(FULL, size=(0, 0)), children=[timer("TimeBg"), rank_bar()])
    guide_label = text("GuideTipsLable", rect(TOP_STRETCH, (0.5, 1), (0, -320), (-80, 120)), "", 56, "middleCenter",
                       active=False)
    guide = node("GuideGame", rect(FULL, size=(0, 0)), children=[guide_label])
    champ = node("ChampGame", rect(FULL, size=(0, 0)), children=[timer("ChampTimeBg")], active=False)
    arrow = text("Arrow", rect(FULL, size=(0, 0)), "<", 64, "middleCenter")
    home = button("BackHomeBtn", rect(((0, 1), (0, 1)), (0, 1), (20, -20), (110, 110)), children=[arrow])
    return form_root("GameForm", 0, children=[background, wave_markers(), normal, guide, champ, kill_tips(), home])


def load_form():
    row_height = 100
    row_step = 110
    rows = [
        text(f"Name{i}", rect(TOP_STRETCH, (0.5, 1), (0, -(i - 1) * row_step), (0, row_height)), font_size=56,
             active=False)
        for i in range(1, 7)
    ]
    names = panel("Names", rect(((0.15, 0.3), (0.85, 0.7)), size=(0, 0)), children=rows)
    return form_root("LoadForm", 0, image_component("Normal/Common/LoadBg"), children=[names])


def setting_panel():
    def entry(name, index, label, icon=None):
        return button(name, rect(TOP_CENTRE, (0.5, 1), (0, -20 - 120 * index), (460, 110)), label=label, icon=icon)

    entries = [
        entry("Sound", 0, "Setting.Sound", "Normal/Setting/Sound1"),
        entry("Vibrate", 1, "Setting.Vibrate", "Normal/Setting/Virbrate1"),
        entry("Privacy", 2, "Setting.Privacy"),
        entry("User", 3, "Setting.User"),
        entry("GDPR", 4, "GDPR"),
    ]
    # The panel drops down below the settings button, which stays in the window's top-right corner.
    opener = button("SettingBtn", rect(TOP_RIGHT, pivot=(1, 1), size=(110, 110)), "Normal/Setting/Setting")
    drop = panel("Bg", rect(FULL, pos=(0, -65), size=(0, -130)), "Normal/Common/Panel", entries, active=False)
    return node("SettingUI", rect(TOP_RIGHT, (1, 1), (-20, -20), (500, 760)), [{"type": "SettingUI"}],
                [opener, drop])


def ui_mask():
    mask = image("Mask", rect(size=(1500, 1500)), "Normal/Common/Mask", raycast=False, active=False)
    # Above every other form, so the fade covers them all.
    return form_root("UIMask", 32000, children=[mask], form={"type": "UIMaskComponent", "duration": 1})


# Layout name (the file under assets/UI) -> the function building its root.
FORMS = {
    "GameForm": game_form,
    "LoadForm": load_form,
    "SettingPanel": setting_panel,
    "UIMask": ui_mask,
}


def main():
    parser = argparse.ArgumentParser(description="Writes the UI form layouts.")
    parser.add_argument("--out", metavar="DIR", help="write under DIR, laid out as the repository, instead of into it")
    options = parser.parse_args()
    folder = os.path.join(os.path.abspath(options.out) if options.out else ROOT, "assets", "UI")
    os.makedirs(folder, exist_ok=True)
    for name, build in FORMS.items():
        layout = {"name": name, "root": build()}
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps(layout, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
