"""The forms that end a match without a win: the fail form, the tie list and the revive offer.

Each is a centred panel of fixed reference size over a full-screen dimmer: the canvas scaler keeps the reference
height in a landscape window, so the panel keeps its proportions there and the dimmer fills the wider sides.
"""

from ui_layouts.widgets import *  # noqa: F401,F403

TIE_ROWS = 6
TOP_THREE = 3
TIE_ROW = 150  # reference pixels from one tie row to the next


def dimmer():
    # Takes every touch, so nothing of the match below reacts while a result is shown.
    return image("Bg", rect(FULL, size=(0, 0)), "Normal/Result/Dim")


def title(key, y=-60):
    return text("Title", rect(TOP_STRETCH, (0.5, 1), (0, y), (-80, 140)), key, 96, "middleCenter")


def main_button(name, label, icon, y=80):
    return button(name, rect(((0.5, 0), (0.5, 0)), (0.5, 0), (0, y), (560, 150)), label=label, icon=icon,
                  primary=True)


def fail_form():
    clock = image("Clock", rect(TOP_CENTRE, (0.5, 1), (0, -260), (140, 140)), "Normal/Result/Clock", raycast=False)
    time = text("FailTime", rect(TOP_STRETCH, (0.5, 1), (0, -420), (-80, 180)), "00:00", 150, "middleCenter")
    body = panel("Panel", rect(size=(920, 1000)), "Normal/Result/FailPanel", [
        title("Fail.Title"), clock, time, main_button("FailBtn", "Fail.Retry", "Normal/Result/Home"),
    ])
    return form_root("FailForm", 0, children=[dimmer(), body])


def tie_row(index):
    top = index < TOP_THREE
    highlight = image("Mask", rect(FULL, size=(16, 16)), "Normal/Result/Highlight", raycast=False, active=False)
    place = image("Place", rect(LEFT_MIDDLE, pos=(60, 0), size=(84, 84)),
                  f"Normal/Result/Place{index + 1}" if top else "Normal/Result/PlaceOther", raycast=False)
    name = text("PlayerName", rect(FULL, pos=(-10, 0), size=(-400, 0)), "", 52)
    tower = image("TowerIcon", rect(((1, 0.5), (1, 0.5)), (1, 0.5), (-130, 0), (72, 72)), "Tower/T1",
                  raycast=False)
    level = text("TowerLevel", rect(((1, 0), (1, 1)), (1, 0.5), (-30, 0), (90, 0)), "0", 60, "middleRight")
    sprite = "Normal/Result/PodiumRow" if top else "Normal/Result/Row"
    kind = "TopthreeItem" if top else "OtherRankItem"
    return panel(f"Item{index}", rect(TOP_STRETCH, (0.5, 1), (0, -index * TIE_ROW), (-40, TIE_ROW - 20)), sprite,
                 [highlight, place, name, tower, level], components=[{"type": kind}])


def tied_form():
    rows = node("RankList", rect(TOP_STRETCH, (0.5, 1), (0, -220), (-40, TIE_ROWS * TIE_ROW)),
                children=[tie_row(i) for i in range(TIE_ROWS)])
    body = panel("Panel", rect(size=(960, 1400)), "Normal/Result/TiedPanel", [
        title("Tied.Title"), rows, main_button("FailBtn", "Common.Get", "Normal/Result/Coin"),
    ])
    return form_root("TiedForm", 0, children=[dimmer(), body])


def revive_form():
    count = text("TimeLable", rect(FULL, size=(0, 0)), "5", 260, "middleCenter")
    dial = panel("TimeBg", rect(size=(440, 440), pos=(0, 60)), "Normal/Result/Dial", [count])
    body = panel("Panel", rect(size=(900, 1100)), "Normal/Result/RevivePanel", [
        title("Revive.Title"), dial, main_button("ReviveBtn", "Revive.Button", "Normal/Result/Video", 90),
    ])
    return form_root("ReviveForm", 0, children=[dimmer(), body])


FORMS = {
    "FailForm": fail_form,
    "TiedForm": tied_form,
    "ReviveForm": revive_form,
}
