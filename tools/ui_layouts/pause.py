"""The pause panel over a running match: resume, the settings panel, and the way home."""

from ui_layouts import frontend
from ui_layouts.widgets import *  # noqa: F401,F403

BOTTOM_CENTRE = ((0.5, 0), (0.5, 0))
BUTTON_SIZE = (560, 150)
BUTTON_STEP = 190  # reference pixels from one button to the next


def pause_button(name, index, label, **marks):
    caption = text("Label", rect(FULL, size=(0, 0)), label, 56, "middleCenter")
    return button(name, rect(TOP_CENTRE, (0.5, 1), (0, -220 - BUTTON_STEP * index), BUTTON_SIZE),
                  children=[caption], **marks)


def pause_form():
    # Takes every touch, so the match below (its stick, its home button) does not react while paused.
    dim = image("Dim", rect(FULL, size=(0, 0)), "Normal/Result/Dim")
    title = text("Title", rect(TOP_STRETCH, (0.5, 1), (0, -50), (-80, 140)), "Pause.Title", 96, "middleCenter")
    buttons = [
        # Escape on the panel resumes, as the first button does.
        pause_button("ResumeBtn", 0, "Pause.Resume", primary=True, back=True),
        pause_button("SettingsBtn", 1, "Pause.Settings"),
        pause_button("HomeBtn", 2, "Pause.Home"),
    ]
    body = panel("Panel", rect(size=(760, 860)), "Normal/Pause/Panel", [title] + buttons)
    # The same settings panel as on the home; its drop-down opens from the settings button above.
    return form_root("PauseForm", 20, children=[dim, body, frontend.setting_panel()])


FORMS = {
    "PauseForm": pause_form,
}
