"""The match screen."""

import math

from ui_layouts.widgets import *  # noqa: F401,F403


# The corner pieces swap sides with the stick for a left-handed player, so the thumb never covers them.
HANDED_MIRROR = {"type": "HandedMirror"}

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
                [{"type": "RankUI"}, HANDED_MIRROR], [points, items])


def timer(name):
    """A clock at the top centre: its background is a button (the debug shortcut), TimerUI writes child "TimeLable"."""
    time = text("TimeLable", rect(FULL, size=(0, 0)), "00:00", 64, "middleCenter")
    out = button(name, rect(TOP_CENTRE, (0.5, 1), (0, -30), (280, 110)), "Normal/Common/Panel", children=[time])
    out["components"].append({"type": "TimerUI"})
    return out


def kill_tips():
    """The knock-out notice below the timer: "KillTips" slides from "Start" to "End" and hides again."""
    notice = panel("KillTips", rect(TOP_CENTRE, (0.5, 1), (0, -160), (900, 120)), "Normal/Common/Panel", [
        image("Icon", rect(LEFT_MIDDLE, pos=(50, 0), size=(64, 64)), "HUD/DeathMark", raycast=False),
        text("PlayerName", rect(TOP_STRETCH, (0.5, 1), (40, -8), (-120, 60)), "", 44, "middleCenter"),
        # Who knocked whom: "You were knocked out!", "Knocked out by you!", "Knocked out by Mona Moss".
        text("KillInfo", rect(((0, 0), (1, 0)), (0.5, 0), (40, 10), (-120, 46)), "", 30, "middleCenter"),
    ], active=False)
    start = node("Start", rect(TOP_CENTRE, (0.5, 1), (0, -120), (10, 10)))
    end = node("End", rect(TOP_CENTRE, (0.5, 1), (0, -160), (10, 10)))
    return node("KillTipsUI", rect(FULL, size=(0, 0)), [{"type": "KillTipsUI"}], [notice, start, end])


def hit_feedback():
    """The local player's hit flash over the whole screen, and its low-health warning: red edges that pulse and
    "LowHpTips" with its line "LowHpLable" low in the middle, clear of the rank bar and the notices. All hidden until
    needed; drawn over the match screen's other parts so nothing covers the warning."""
    flash = image("HitFlash", rect(FULL, size=(0, 0)), "HUD/HitFlash", raycast=False, active=False)
    edge = 36  # reference pixels
    strips = [
        image("Top", rect(TOP_STRETCH, (0.5, 1), (0, 0), (0, edge)), "HUD/LowHpEdge", raycast=False),
        image("Bottom", rect(((0, 0), (1, 0)), (0.5, 0), (0, 0), (0, edge)), "HUD/LowHpEdge", raycast=False),
        image("Left", rect(((0, 0), (0, 1)), (0, 0.5), (0, 0), (edge, 0)), "HUD/LowHpEdge", raycast=False),
        image("Right", rect(((1, 0), (1, 1)), (1, 0.5), (0, 0), (edge, 0)), "HUD/LowHpEdge", raycast=False),
    ]
    edges = node("LowHpEdge", rect(FULL, size=(0, 0)), [{"type": "CanvasGroup", "blocksRaycasts": False}], strips,
                 active=False)
    label = text("LowHpLable", rect(FULL, size=(-40, 0)), "", 38, "middleCenter")
    tips = panel("LowHpTips", rect(((0.5, 0), (0.5, 0)), (0.5, 0), (0, 170), (1000, 84)), "HUD/LowHpPanel", [label],
                 active=False)
    return node("HitFeedbackUI", rect(FULL, size=(0, 0)), [{"type": "HitFeedbackUI"}], [flash, edges, tips])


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


def ad_tips():
    """The countdown to the next timed interstitial in the top-right corner: "ADNode" shows from the first tick,
    the ring in "FilledImage" fills as the interval runs and "CountDownLable" counts the seconds left."""
    ring = image("FilledImage", rect(FULL, size=(-12, -12)), "Normal/Common/AdRing", raycast=False)
    ring["components"][0].update({"imageType": "filled", "fillMethod": "radial360", "fillAmount": 0})
    seconds = text("CountDownLable", rect(FULL, size=(0, 0)), "", 48, "middleCenter")
    caption = text("Caption", rect(((0, 0), (1, 0)), (0.5, 1), (0, -4), (60, 44)), "AD", 34, "middleCenter")
    ad_node = panel("ADNode", rect(FULL, size=(0, 0)), "Normal/Common/Panel", [ring, seconds, caption],
                    active=False)
    return node("ADTips", rect(TOP_RIGHT, (1, 1), (-30, -30), (130, 130)), [{"type": "ADTipsComponent"}, HANDED_MIRROR],
                [ad_node])


HAND_BOX = 200  # reference pixels the finger's figure of eight spans (HandGuideComponent's BgWidth, BgHeight)


def hand_guide():
    """The steering hint low in the middle, where a thumb rests: a finger tracing a figure of eight over its dotted
    track. HandGuideComponent moves "handNode" and hides "TipsNode" after a few seconds. Nothing here takes the
    pointer, so the stick under it still answers."""
    dots = []
    for k in range(16):
        t = math.tau * k / 16
        # The finger's own path: x turns once while y turns twice.
        x, y = round(math.cos(t) * HAND_BOX / 2), round(math.sin(2 * t) * HAND_BOX / 2)
        dots.append(image(f"Dot{k + 1}", rect(pos=(x, y), size=(18, 18)), "Guide/HandDot", raycast=False))
    finger = image("Finger", rect(pos=(0, 40), size=(46, 110)), "Guide/HandFinger", raycast=False)
    palm = image("Palm", rect(pos=(0, -30), size=(96, 96)), "Guide/HandPalm", raycast=False)
    # The fingertip sits on the node's origin, so the tip is what traces the eight.
    hand = node("handNode", rect(pivot=(0.5, 1), size=(96, 180)), children=[palm, finger])
    bg = image("Bg", rect(size=(HAND_BOX + 120, HAND_BOX + 120)), "Guide/HandBg", raycast=False)
    tips = node("TipsNode", rect(FULL, size=(0, 0)), children=[bg, node("Track", rect(FULL, size=(0, 0)),
                                                                         children=dots), hand])
    component = {"type": "HandGuideComponent", "BgWidth": HAND_BOX, "BgHeight": HAND_BOX}
    return node("HandGuide", rect(((0.5, 0), (0.5, 0)), (0.5, 0), (0, 360), (HAND_BOX + 120, HAND_BOX + 120)),
                [component], [tips])


def game_form():
    background = image("Background", rect(FULL, size=(0, 0)), "Normal/Common/Panel", raycast=False)
    normal = node("NormalGame", rect(FULL, size=(0, 0)), children=[timer("TimeBg"), rank_bar()])
    guide_label = text("GuideTipsLable", rect(TOP_STRETCH, (0.5, 1), (0, -320), (-80, 120)), "", 56, "middleCenter",
                       active=False)
    guide = node("GuideGame", rect(FULL, size=(0, 0)), children=[guide_label, hand_guide()])
    champ = node("ChampGame", rect(FULL, size=(0, 0)), children=[timer("ChampTimeBg")], active=False)
    arrow = text("Arrow", rect(FULL, size=(0, 0)), "<", 64, "middleCenter")
    home = button("BackHomeBtn", rect(((0, 1), (0, 1)), (0, 1), (20, -20), (110, 110)), children=[arrow])
    home["components"].append(HANDED_MIRROR)
    return form_root("GameForm", 0,
                     children=[background, wave_markers(), normal, guide, champ, kill_tips(), hit_feedback(), ad_tips(),
                               home])


FORMS = {
    "GameForm": game_form,
}
