"""The home between matches."""

from ui_layouts import castle, frontend, themes, tournament
from ui_layouts.widgets import *  # noqa: F401,F403

BOTTOM_CENTRE = ((0.5, 0), (0.5, 0))
TOP_LEFT = ((0, 1), (0, 1))

# The bottom menu is drawn at half the reference size and scaled up, so its tab heights (icon at 87, raised to 97
# when selected) and label sizes (22, 26 selected) read as the menu's own units.
MENU_SCALE = 2
MENU_SIZE = (540, 110)
TAB_WIDTH = 135


def label(name, placement, key, font_size, alignment="middleCenter"):
    return text(name, placement, key, font_size, alignment)


def tab(name, index, key, icon, back=False):
    """One tab of the bottom menu: "SelectedBackground" shows while it is the current tab, "ItemIcon" rises and
    "ItemLabel" grows."""
    x = -MENU_SIZE[0] / 2 + TAB_WIDTH * (index + 0.5)
    selected = image("SelectedBackground", rect(FULL, size=(-8, 0)), "Normal/Home/TabSelected", raycast=False,
                     active=False)
    item_icon = image("ItemIcon", rect(BOTTOM_CENTRE, pos=(0, 87), size=(64, 64)), icon, raycast=False)
    item_label = label("ItemLabel", rect(((0, 0), (1, 0)), (0.5, 0), (0, 6), (0, 34)), key, 22)
    components = [image_component("Normal/Home/Tab"), button_component()]
    if back:
        # Escape leaves the other tabs for this one, and does nothing while it is the current tab.
        components.append(key_marks(back=True, unless_active="SelectedBackground"))
    return node(name, rect(((0.5, 0), (0.5, 1)), (0.5, 0.5), (x, 0), (TAB_WIDTH, 0)), components,
                [selected, item_icon, item_label])


# The map touch area rises from the top of the menu bar to below the corner buttons, and reaches far to both
# sides so that a landscape window scrolls the map from anywhere across it. [Units: menu units, half reference]
MAP_TOUCH_HEIGHT = 450
MAP_TOUCH_WIDTH = 4000
# Camera depth of the map at the bottom of the scroll (the map resets the top as the road grows). [Units: m]
MAP_CAMERA_MIN = 10
MAP_CAMERA_MAX = 155


def map_touch():
    """The invisible touch area over the 3D map: a vertical drag scrolls the map camera along the road, a tap on a
    reward box opens it. "Content" is what the drag moves; the map sizes it to the road's length."""
    content = node("Content", rect(TOP_STRETCH, (0.5, 1), (0, 0), (0, 0)))
    components = [
        {"type": "Image", "color": "#00000000"},
        {"type": "ScrollRect", "vertical": True, "horizontal": False, "content": "Content"},
        {"type": "CameraScrollComponent", "Min": MAP_CAMERA_MIN, "Max": MAP_CAMERA_MAX},
        {"type": "ScreenRaycastComponent"},
    ]
    return node("MapTouch", rect(((0.5, 1), (0.5, 1)), (0.5, 0), (0, 0), (MAP_TOUCH_WIDTH, MAP_TOUCH_HEIGHT)),
                components, [content], active=False)


def bottom_menu():
    tabs = [
        tab("MapButton", 0, "Home.Map", "Normal/Home/IconMap", back=True),
        tab("BaseButton", 1, "Home.Base", "Normal/Home/IconBase"),
        tab("TournamentButton", 2, "Home.Tournament", "Normal/Home/IconTournament"),
        tab("ShopButton", 3, "Home.Shop", "Normal/Home/IconShop"),
    ]
    # The glow under the battle button is drawn by nothing yet.
    touch = map_touch()
    cover = node("Cover", rect(FULL, size=(0, 0)))
    out = node("HomeBottomMenu", rect(BOTTOM_CENTRE, (0.5, 0), (0, 0), MENU_SIZE),
               [image_component("Normal/Home/MenuBar"), {"type": "HomeBottomMenu"}], [touch, cover] + tabs)
    out["scale"] = [MENU_SCALE, MENU_SCALE, 1]
    return out


def battle_button():
    caption = label("Label", rect(FULL, size=(0, 0)), "Home.Battle", 84)
    return node("MapBattleButton", rect(BOTTOM_CENTRE, (0.5, 0.5), (0, 380), (560, 180)),
                [image_component("Normal/Home/BattleButton"), button_component(), key_marks(primary=True)], [caption])


def level_banner():
    level = label("LevelLable", rect(FULL, size=(0, 0)), "", 72)
    return panel("LevelBanner", rect(TOP_CENTRE, (0.5, 1), (0, -170), (520, 130)), "Normal/Home/LevelBanner",
                 [level])


def compliance_corner():
    """The SDK's corner under the gold counter: age notice (its own component), more games, privacy, user
    agreement; the view shows the age notice and more games only where they apply."""
    def entry(name, index, caption, extra=()):
        face = label("Label", rect(FULL, size=(0, 0)), caption, 30)
        return node(name, rect(TOP_CENTRE, (0.5, 1), (0, -index * 130), (120, 120)),
                    [image_component("Normal/Home/RoundButton"), {"type": "Button"}, *extra], [face])

    # The two that always show come first, so no gap opens above them.
    buttons = [
        entry("privacyBtn", 0, "Home.Privacy"),
        entry("userAgreeBtn", 1, "Home.UserAgree"),
        entry("ageTipBtn", 2, "Home.AgeTip", [{"type": "AgeTipComponent"}]),
        entry("moreGameBtn", 3, "Home.MoreGame"),
    ]
    return node("OrvHomeView", rect(TOP_LEFT, (0, 1), (30, -170), (120, 520)), [{"type": "OrvHomeView"}], buttons)


def placeholder_views():
    """The castle view, the tournament view and the theme strip (the invitation panel lies over everything, last)."""
    return [
        castle.castle_view(),
        tournament.tournament_view(),
        themes.theme_strip(),
    ]


def search_dialog():
    caption = label("Label", rect(FULL, size=(0, 0)), "Home.Searching", 60)
    return panel("SearchDialog", rect(size=(820, 260)), "Normal/Common/Panel", [caption], active=False)


def home_form():
    gold = gold_counter("GoldCounter", rect(TOP_LEFT, (0, 1), (30, -30), (340, 110)), "Normal/Common/Coin")
    box = node("ButtonBox", rect(BOTTOM_CENTRE, (0.5, 0.5), (0, 380), (600, 220)), children=castle.button_box_children())
    # The battle button comes after the menu, so the map's touch area under it never takes its press.
    children = placeholder_views() + [
        level_banner(), gold, compliance_corner(), frontend.setting_panel(), box, bottom_menu(), battle_button(),
        search_dialog(), tournament.gold_node(), tournament.join_tournament_panel(),
    ]
    return form_root("HomeForm", 0, children=children)


FORMS = {
    "HomeForm": home_form,
}
