"""The comfort page: a row per choice, opened from the home's settings panel (and the pause panel)."""

from ui_layouts.widgets import *  # noqa: F401,F403

PANEL = (960, 1700)  # reference pixels; fits the portrait reference and, scaled by the shorter side, a landscape one
ROW_STEP = 150
ROW_HEIGHT = 130
FIRST_ROW = -170  # below the title


def row(name, index, caption, controls):
    """A row across the panel: its caption on the left, its controls in the right-hand part."""
    label = text("Label", rect(((0, 0), (0.42, 1)), (0, 0.5), (30, 0), (0, 0)), caption, 40)
    holder = node("Controls", rect(((0.42, 0), (1, 1)), size=(-20, -20)), children=controls)
    return panel(f"{name}Row", rect(TOP_STRETCH, (0.5, 1), (0, FIRST_ROW - ROW_STEP * index), (-40, ROW_HEIGHT)),
                 "Normal/Comfort/Row", [label, holder])


def switch(name):
    """An on/off switch; the form shows its state by its colour and in words (child "State"), so it reads without
    telling the colours apart."""
    state = text("State", rect(FULL, size=(0, 0)), "Comfort.Off", 34, "middleCenter")
    return button(name, rect(((1, 0.5), (1, 0.5)), (1, 0.5), (-10, 0), (200, 90)), "Normal/Comfort/ToggleOff",
                  children=[state])


def segments(options):
    """Side by side choices filling the controls; options are (child name, label); the chosen one is lit."""
    share = 1 / len(options)
    out = []
    for i, (name, label) in enumerate(options):
        placement = rect(((i * share, 0), ((i + 1) * share, 1)), size=(-12, 0))
        caption = text("Label", rect(FULL, size=(0, 0)), label, 34, "middleCenter")
        out.append(button(name, placement, "Normal/Comfort/Segment", children=[caption]))
    return out


def dead_zone_slider():
    """The dead zone, 0 to half the stick's reach, with its share written beside it."""
    fill = node("Fill", rect(FULL, size=(0, 0)), [image_component("Normal/Setting/VolumeFill", raycast=False)],
                [image("Knob", rect(((1, 0.5), (1, 0.5)), size=(52, 52)), "Normal/Setting/VolumeKnob",
                       raycast=False)])
    slider = node("DeadZone", rect(((0, 0.5), (1, 0.5)), (0, 0.5), (0, 0), (-150, 40)),
                  [image_component("Normal/Setting/VolumeTrack"),
                   {"type": "Slider", "fillRect": "Fill", "minValue": 0, "maxValue": 0.5, "value": 0.1}], [fill])
    value = text("DeadZoneValue", rect(((1, 0), (1, 1)), (1, 0.5), (0, 0), (130, 0)), "10 %", 36, "middleRight")
    return [slider, value]


def comfort_form():
    rows = [
        row("LeftHanded", 0, "Comfort.LeftHanded", [switch("LeftHanded")]),
        row("Stick", 1, "Comfort.Stick", segments([("StickFloating", "Comfort.StickFloating"),
                                                     ("StickFixed", "Comfort.StickFixed")])),
        row("DeadZone", 2, "Comfort.DeadZone", dead_zone_slider()),
        row("TextSize", 3, "Comfort.TextSize", segments([("TextSize100", "100 %"), ("TextSize125", "125 %"),
                                                           ("TextSize150", "150 %")])),
        row("ReducedMotion", 4, "Comfort.ReducedMotion", [switch("ReducedMotion")]),
        row("FrameCap", 5, "Comfort.FrameCap", segments([("FrameCap30", "30"), ("FrameCap60", "60"),
                                                           ("FrameCapUnlimited", "Comfort.FrameCapUnlimited")])),
        row("Vsync", 6, "Comfort.Vsync", [switch("Vsync")]),
        row("ColourBlind", 7, "Comfort.ColourBlind", [switch("ColourBlind")]),
        # Each language is named in its own words, so a player who cannot read the other still finds theirs.
        row("Language", 8, "Comfort.Language", segments([("LanguageEn", "English"), ("LanguageZh", "简体中文")])),
    ]
    title = text("Title", rect(TOP_STRETCH, (0.5, 1), (0, -30), (-200, 110)), "Comfort.Title", 60, "middleCenter")
    close = close_button("CloseBtn", "Normal/Common/Close")
    body = panel("Panel", rect(size=PANEL), "Normal/Common/Panel", [title, *rows, close])
    # The shade takes every press beside the page, so nothing under it reacts while the page is open.
    shade = image("Shade", rect(FULL, size=(0, 0)), "Normal/Comfort/Shade")
    return form_root("ComfortForm", 0, children=[shade, body])


FORMS = {
    "ComfortForm": comfort_form,
}
