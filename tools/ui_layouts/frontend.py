"""The loading screen, the settings panel and the fade mask."""

from ui_layouts.widgets import *  # noqa: F401,F403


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


FORMS = {
    "LoadForm": load_form,
    "SettingPanel": setting_panel,
    "UIMask": ui_mask,
}
