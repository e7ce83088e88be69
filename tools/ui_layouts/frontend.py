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
    # The share of the match put in so far: a bar under the names and its percentage on it.
    fill = image("ProgressFill", rect(FULL, size=(-12, -12)), "Normal/Castle/BarFill", raycast=False)
    fill["components"][0].update({"imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0})
    share = text("ProgressLable", rect(FULL, size=(0, 0)), "", 40, "middleCenter")
    bar = panel("Progress", rect(((0.15, 0.2), (0.85, 0.2)), size=(0, 72)), "Normal/Castle/BarBg", [fill, share])
    return form_root("LoadForm", 0, image_component("Normal/Common/LoadBg"), children=[names, bar])


def setting_panel():
    def entry(name, index, label, icon=None):
        return button(name, rect(TOP_CENTRE, (0.5, 1), (0, -20 - 120 * index), (460, 110)), label=label, icon=icon)

    def volume(name, index, label, icon):
        """A volume row: its icon and caption above a slider whose fill follows the value, with a knob at the
        fill's end. The slider's own rectangle is where a press or drag sets the volume."""
        fill = node("Fill", rect(((0, 0), (1, 1)), size=(0, 0)),
                    [image_component("Normal/Setting/VolumeFill", raycast=False)],
                    [image("Knob", rect(((1, 0.5), (1, 0.5)), size=(52, 52)), "Normal/Setting/VolumeKnob",
                           raycast=False)])
        slider = node(name, rect(((0, 0), (1, 0)), (0.5, 0), (0, 14), (-60, 34)),
                      [image_component("Normal/Setting/VolumeTrack"),
                       {"type": "Slider", "fillRect": "Fill", "minValue": 0, "maxValue": 1, "value": 1}], [fill])
        caption = text("Label", rect(TOP_STRETCH, (0.5, 1), (60, -6), (-140, 50)), label, 36)
        badge = image("Icon", rect(((0, 1), (0, 1)), (0, 1), (24, -4), (52, 52)), icon, raycast=False)
        return node(f"{name}Row", rect(TOP_CENTRE, (0.5, 1), (0, -20 - 120 * index), (460, 110)),
                    [image_component("Normal/Common/Button", raycast=False)], [badge, caption, slider])

    entries = [
        entry("Sound", 0, "Setting.Sound", "Normal/Setting/Sound1"),
        entry("Vibrate", 1, "Setting.Vibrate", "Normal/Setting/Virbrate1"),
        volume("MusicVolume", 2, "Setting.Music", "Normal/Setting/Music"),
        volume("SoundVolume", 3, "Setting.Effects", "Normal/Setting/Effects"),
        entry("Comfort", 4, "Setting.Comfort", "Normal/Setting/Comfort"),
        entry("Privacy", 5, "Setting.Privacy"),
        entry("User", 6, "Setting.User"),
        entry("GDPR", 7, "GDPR"),
    ]
    # The panel drops down below the settings button, which stays in the window's top-right corner.
    opener = button("SettingBtn", rect(TOP_RIGHT, pivot=(1, 1), size=(110, 110)), "Normal/Setting/Setting")
    # Escape closes the open panel the way its button does.
    opener["components"].append(key_marks(back=True, back_rank=CLOSE_BACK_RANK, while_shown="Bg"))
    drop = panel("Bg", rect(FULL, pos=(0, -65), size=(0, -130)), "Normal/Common/Panel", entries, active=False)
    return node("SettingUI", rect(TOP_RIGHT, (1, 1), (-20, -20), (500, 1120)), [{"type": "SettingUI"}],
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
