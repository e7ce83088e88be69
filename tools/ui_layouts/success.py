"""The won match's result screen with its multiplier bar, and the form that offers a completed skin."""

from ui_layouts.widgets import *  # noqa: F401,F403

# The multiplier bar: band edges as distances from the centre, in layout units, and what each band pays. They must
# agree with TurntableUI's own table; the pointer swings 239 units each way.
BAR_HALF = 239
BAR_HEIGHT = 84
# Kept clear between two multipliers over neighbouring bands.
LABEL_GAP = 8
BANDS = [  # (inner edge, outer edge, multiplier, sprite)
    (0, 17, 5, "Normal/Success/Band5Core"),
    (17, 35, 5, "Normal/Success/Band5"),
    (35, 103, 4, "Normal/Success/Band4"),
    (103, 172, 3, "Normal/Success/Band3"),
    (172, BAR_HALF, 2, "Normal/Success/Band2"),
]


def centred(pos, size):
    return rect(CENTRE, pos=pos, size=size)


def dim_background():
    return image("Background", rect(FULL, size=(0, 0)), "Normal/Success/Dim")


def turntable():
    """The bar of coloured bands, symmetric round the centre, its multipliers above it and the swinging pointer."""
    bands = []
    # Each multiplier is about as wide as its band, so a larger text size shrinks it to its band instead of running
    # into the next one.
    labels = [text("Times5", centred((0, BAR_HEIGHT), (2 * 35 - LABEL_GAP, 60)), "x5", 44, "middleCenter")]
    for inner, outer, multiple, sprite in BANDS:
        if inner == 0:
            bands.append(image("Band5Core", centred((0, 0), (2 * outer, BAR_HEIGHT)), sprite, raycast=False))
            continue
        for side, name in ((-1, "Left"), (1, "Right")):
            middle = side * (inner + outer) / 2
            bands.append(image(f"Band{inner}{name}", centred((middle, 0), (outer - inner, BAR_HEIGHT)), sprite,
                               raycast=False))
            if multiple != 5:
                width = outer - inner - LABEL_GAP
                labels.append(text(f"Times{multiple}{name}", centred((middle, BAR_HEIGHT), (width, 60)),
                                   f"x{multiple}", 44, "middleCenter"))
    frame = image("Frame", centred((0, 0), (2 * BAR_HALF + 24, BAR_HEIGHT + 24)), "Normal/Success/BarFrame",
                  raycast=False)
    needle = image("Needle", centred((0, 0), (14, BAR_HEIGHT + 50)), "Normal/Success/Pointer", raycast=False)
    knob = image("Knob", centred((0, -(BAR_HEIGHT + 50) / 2), (44, 44)), "Normal/Success/PointerKnob",
                 raycast=False)
    pointer = node("Pointer", centred((0, 0), (44, BAR_HEIGHT + 60)), children=[needle, knob])
    return node("TurntableUI", centred((0, -230), (2 * BAR_HALF + 24, 2 * BAR_HEIGHT + 60)),
                [{"type": "TurntableUI"}], [frame, *bands, *labels, pointer])


def skin_progress():
    """The skin being earned and how far it has come: the picture over a filled bar with the percentage on it."""
    backdrop = image("SkinBack", centred((0, 90), (280, 280)), "Normal/Success/SkinBack", raycast=False)
    picture = image("PlayerSkin", centred((0, 90), (240, 240)), "Normal/Shop/Player/0", raycast=False)
    back = image("ProgressBg", centred((0, -80), (560, 56)), "Normal/Success/ProgressBg", raycast=False)
    fill = image("Progress", centred((0, -80), (540, 40)), "Normal/Success/ProgressFill", raycast=False)
    fill["components"][0].update({"imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0})
    label = text("ProgressLable", centred((0, -80), (540, 56)), "0%", 40, "middleCenter")
    return node("SkinProgress", centred((0, 170), (600, 400)), children=[backdrop, picture, back, fill, label])


def success_form():
    title = text("Title", centred((0, 720), (1000, 160)), "Success.Title", 120, "middleCenter")
    level = text("LevelLable", centred((0, 590), (1000, 90)), "", 60, "middleCenter")
    coin = image("Coin", centred((-230, 440), (130, 130)), "Normal/Success/Coin", raycast=False)
    amount = text("CoinLable", centred((80, 440), (420, 160)), "+100", 120, "middleLeft")
    card = image("Card", centred((0, 40), (960, 1640)), "Normal/Success/Card", raycast=False)
    video_icon = image("Icon", rect(LEFT_MIDDLE, pos=(80, 0), size=(90, 90)), "Normal/Success/VideoIcon",
                       raycast=False)
    multiple = text("MultipleLable", rect(FULL, pos=(50, 0), size=(-160, 0)), "", 60, "middleCenter")
    video = button("VideoBtn", centred((0, -470), (600, 160)), "Normal/Success/VideoButton",
                   children=[video_icon, multiple])
    skip = button("SuccessBtn", centred((0, -660), (380, 110)), "Normal/Common/Button", primary=True)
    skip["children"] = [text("Label", rect(FULL, size=(0, 0)), "Common.Get", 50, "middleCenter")]
    content = node("Content", rect(size=(1080, 1920)),
                   children=[card, title, level, coin, amount, skin_progress(), turntable(), video, skip])
    return form_root("SuccessForm", 0, children=[dim_background(), content])


def skin_unlock_form():
    title = text("Title", centred((0, 720), (1000, 160)), "SkinUnlock.Title", 110, "middleCenter")
    level = text("LevelLable", centred((0, 590), (1000, 90)), "", 60, "middleCenter")
    rays = image("RotateMask", centred((0, 150), (760, 760)), "Normal/SkinUnlock/Rays", raycast=False)
    # Set to the picture's own size when the form opens.
    picture = image("PlayerSkin", centred((0, 150), (300, 300)), "Normal/Shop/Player/0", raycast=False)
    video_icon = image("Icon", rect(LEFT_MIDDLE, pos=(80, 0), size=(90, 90)), "Normal/Success/VideoIcon",
                       raycast=False)
    get_label = text("Label", rect(FULL, pos=(50, 0), size=(-160, 0)), "Common.Get", 60, "middleCenter")
    get = button("GetBtn", centred((0, -400), (600, 160)), "Normal/Success/VideoButton",
                 children=[video_icon, get_label])
    skip = button("SkipBtn", centred((0, -600), (380, 110)), "Normal/Common/Button", primary=True)
    skip["children"] = [text("Label", rect(FULL, size=(0, 0)), "Common.Skip", 50, "middleCenter")]
    skip["active"] = False
    card = image("Card", centred((0, 40), (960, 1640)), "Normal/Success/Card", raycast=False)
    content = node("Content", rect(size=(1080, 1920)), children=[card, rays, picture, title, level, get, skip])
    return form_root("SkinUnlockForm", 0, children=[dim_background(), content])


FORMS = {
    "SuccessForm": success_form,
    "SkinUnlockForm": skin_unlock_form,
}
