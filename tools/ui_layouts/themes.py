"""The home's theme strip: the markers of the current block of levels, the progress through it and the picture of
the next theme. It is a part of the home form, not a form of its own."""

from ui_layouts.widgets import *  # noqa: F401,F403

# The strip holds one marker per level of a block of six (the theme manager's default block size).
MARKERS = 6
MARKER_SPACING = 100
MARKER_SIZE = 78
FIRST_MARKER_X = -320


def level_marker(index):
    """Child 0 the level circle (shown once the level is reached), child 1 the gift of a level with a level
    reward; the slot under them and the number over them are the strip's own look."""
    x = FIRST_MARKER_X + MARKER_SPACING * index
    circle = image("Circle", rect(size=(MARKER_SIZE, MARKER_SIZE)), "Normal/Home/Theme/GreenCircle", raycast=False)
    gift = image("Gift", rect(pos=(26, 38), size=(44, 44)), "Normal/Home/Theme/Gift", raycast=False, active=False)
    number = text("LevelText", rect(size=(MARKER_SIZE, MARKER_SIZE)), str(index + 1), 32, "middleCenter")
    return node(f"ThemeLevelItem{index + 1}", rect(pos=(x, -6), size=(MARKER_SIZE, MARKER_SIZE)),
                [image_component("Normal/Home/Theme/Slot", raycast=False), {"type": "ThemeLevelItem"}],
                [circle, gift, number])


def theme_strip():
    width = MARKER_SPACING * (MARKERS - 1)
    centre = FIRST_MARKER_X + width / 2
    track = image("ProgressTrack", rect(pos=(centre, -6), size=(width, 22)), "Normal/Home/Theme/Track", raycast=False)
    progress = node("LevelProgress", rect(pos=(centre, -6), size=(width, 22)),
                    [{"type": "Image", "sprite": "Normal/Home/Theme/Fill", "raycastTarget": False,
                      "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0}])
    markers = [level_marker(i) for i in range(MARKERS)]
    frame = image("NextThemeFrame", rect(pos=(300, 18), size=(120, 120)), "Normal/Home/Theme/Frame", raycast=False)
    picture = image("NextThemeImage", rect(pos=(300, 18), size=(100, 100)), "Normal/Home/Theme/93002", raycast=False)
    caption = text("NextLabel", rect(pos=(300, -64), size=(160, 44)), "Theme.Next", 32, "middleCenter")
    background = image("StripBg", rect(FULL, size=(0, 0)), "Normal/Home/Theme/StripBg", raycast=False)
    # Narrow enough to clear the compliance corner down the left edge of a portrait screen.
    return node("ThemeNode", rect(TOP_CENTRE, (0.5, 1), (0, -320), (780, 180)), [{"type": "ThemeUI"}],
                [background, track, progress] + markers + [frame, picture, caption])


FORMS = {}
