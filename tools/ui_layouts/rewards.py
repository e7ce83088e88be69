"""The level reward cards, the reward presentation and the map box reward."""

from ui_layouts.widgets import *  # noqa: F401,F403

BOTTOM_CENTRE = ((0.5, 0), (0.5, 0))

CARD_SIZE = (300, 440)
CARD_STEP = 340  # reference pixels from one card's centre to the next


def dim_background():
    """A full-screen veil that also takes every tap meant for what lies below the form."""
    return image("Background", rect(FULL, size=(0, 0)), "Normal/RewardForm/Dim")


def title(key):
    return text("Title", rect(TOP_STRETCH, (0.5, 1), (0, -260), (-80, 140)), key, 72, "middleCenter")


def card(index):
    """One face-down card: itself a button; "RewardImage" shows the back, the gold or the reward picture,
    "GoldCount" the amount, "VideoBtn" the paid opening."""
    picture = image("RewardImage", rect(pos=(0, 40), size=(200, 200)), "Normal/LevelReward/UnLock", raycast=False)
    amount = text("GoldCount", rect(((0, 0), (1, 0)), (0.5, 0), (0, 110), (-20, 70)), "+0", 52, "middleCenter",
                  active=False)
    video = button("VideoBtn", rect(BOTTOM_CENTRE, (0.5, 0), (0, 16), (240, 84)), "Normal/Common/Button",
                   label="Reward.Video", icon="Normal/LevelReward/Video")
    video["active"] = False
    placement = rect(pos=((index - 2) * CARD_STEP, 0), size=CARD_SIZE)
    return node(f"Card{index}", placement,
                [image_component("Normal/LevelReward/Card"), button_component(), {"type": "CardNode"}],
                [picture, amount, video])


def level_reward_form():
    cards = node("RewardNode", rect(size=(3 * CARD_STEP, CARD_SIZE[1])), children=[card(i) for i in range(1, 4)])
    skip = button("SkipBtn", rect(BOTTOM_CENTRE, (0.5, 0), (0, 260), (360, 120)), label="Reward.Skip",
                  primary=True)
    skip["active"] = False
    return form_root("LevelRewardForm", 0, children=[dim_background(), title("Reward.PickCard"), cards, skip])


def gold_target():
    """Where the flying coins land: the corner the front-end gold counter sits in."""
    coin = image("Icon", rect(FULL, size=(0, 0)), "Normal/CoinUI/Coin", raycast=False)
    return node("GoldNode", rect(TOP_RIGHT, (1, 1), (-40, -40), (96, 96)), children=[coin])


def reward_form():
    preview = image("RewardPreview", rect(pos=(0, 40), size=(360, 360)), "Normal/RewardForm/GoldBig", raycast=False)
    amount = text("CoinLabel", rect(((0, 0), (1, 0)), (0.5, 0), (0, 0), (0, 100)), "+0", 72, "middleCenter",
                  active=False)
    shown = panel("RewardNode", rect(size=(720, 620)), "Normal/Common/Panel", [preview, amount])
    next_button = button("NextBtn", rect(BOTTOM_CENTRE, (0.5, 0), (0, 300), (400, 130)), label="Reward.Next",
                         primary=True)
    next_button["active"] = False
    return form_root("RewardForm", 10, children=[dim_background(), shown, next_button, gold_target()])


def get_reward_form():
    light = image("Light", rect(pos=(0, 80), size=(760, 760)), "Normal/GetReward/Light", raycast=False)
    preview = image("RewardPreview", rect(pos=(0, 80), size=(360, 360)), "Normal/MapReward/Chest1", raycast=False)
    amount = text("CoinLabel", rect(pos=(0, -320), size=(700, 100)), "", 72, "middleCenter")
    get = button("GetRewardButton", rect(BOTTOM_CENTRE, (0.5, 0), (0, 300), (420, 130)), label="Reward.Get",
                 primary=True)
    return form_root("GetRewardForm", 10, children=[dim_background(), title("Reward.BoxTitle"), light, preview,
                                                    amount, get])


FORMS = {
    "LevelRewardForm": level_reward_form,
    "RewardForm": reward_form,
    "GetRewardForm": get_reward_form,
}
