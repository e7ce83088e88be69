"""The castle view of the home: the level panel that slides in from above and the battle button's box below."""

from ui_layouts.widgets import *  # noqa: F401,F403

BOTTOM_CENTRE = ((0.5, 0), (0.5, 0))
CENTRE_LEFT = ((0, 0.5), (0, 0.5))


def _label(name, placement, value, size, alignment="middleCenter"):
    return text(name, placement, value, size, alignment)


def upgrade_button():
    """"UpdateButton": the caption, the price with its coin in "PriceLabel", and "InactiveBackground" that greys
    the button out while the next level is out of reach."""
    caption = _label("Label", rect(((0, 0.5), (1, 1)), size=(0, 0)), "Castle.Upgrade", 54)
    coin = image("Coin", rect(((0.5, 0), (0.5, 0.5)), (1, 0.5), (-10, 0), (56, 56)), "Normal/Common/Coin",
                 raycast=False)
    price = _label("PriceLabel", rect(((0.5, 0), (0.5, 0.5)), (0, 0.5), (0, 0), (240, 60)), "0", 44, "middleLeft")
    inactive = image("InactiveBackground", rect(FULL, size=(0, 0)), "Normal/Castle/Inactive", raycast=False,
                     active=False)
    return node("UpdateButton", rect(BOTTOM_CENTRE, (0.5, 0), (0, 30), (520, 150)),
                [image_component("Normal/Castle/UpgradeButton"), button_component()], [inactive, coin, price, caption])


def level_box():
    """"LevelBox": the castle level in a badge, the experience bar ("ProgressFill", "ExpLabel") and the upgrade."""
    title = _label("Title", rect(FULL, size=(0, 0)), "Castle.Title", 48)
    ribbon = panel("TitleRibbon", rect(TOP_CENTRE, (0.5, 0.5), (0, 0), (460, 90)), "Normal/Castle/Ribbon", [title])
    badge = panel("LevelBadge", rect(CENTRE_LEFT, (0, 0.5), (40, 60), (150, 150)), "Normal/Castle/LevelBadge", [
        _label("LevelCaption", rect(TOP_STRETCH, (0.5, 1), (0, -18), (0, 40)), "Castle.Lv", 30),
        _label("LevelLabel", rect(FULL, pos=(0, -12), size=(0, -40)), "1", 64),
    ])
    fill = image("ProgressFill", rect(FULL, size=(-12, -12)), "Normal/Castle/BarFill", raycast=False)
    fill["components"][0].update({"imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0})
    exp = _label("ExpLabel", rect(FULL, size=(0, 0)), "0/1500", 34)
    bar = panel("ProgressBar", rect(CENTRE_LEFT, (0, 0.5), (220, 60), (560, 64)), "Normal/Castle/BarBg",
                [fill, exp])
    # Below the level banner and the theme strip, and above the castle the camera frames low on the screen.
    return panel("LevelBox", rect(TOP_CENTRE, (0.5, 1), (0, -500), (860, 400)), "Normal/Castle/Panel",
                 [badge, bar, upgrade_button(), ribbon])


def castle_view():
    """The home's child "Castle"; active, as its view starts out shown and the map tab slides it away."""
    return node("Castle", rect(FULL, size=(0, 0)), [{"type": "CastleComponent"}], [level_box()])


def button_box_children():
    """What the home's "ButtonBox" holds for the castle view: its own pulsing battle button."""
    caption = _label("Label", rect(FULL, size=(0, 0)), "Home.Battle", 84)
    return [node("BattleButton", rect(size=(560, 180)),
                 [image_component("Normal/Home/BattleButton"), button_component(), key_marks(primary=True)],
                 [caption])]


FORMS = {}
