"""The shop: its tabs, the page list of item slots, the helmet buttons, and the page template the list is built
from. The middle of the screen is left open: the turning player model is drawn there, behind the UI."""

from ui_layouts.widgets import *  # noqa: F401,F403

BOTTOM_CENTRE = ((0.5, 0), (0.5, 0))
TOP_LEFT = ((0, 1), (0, 1))

PAGE = (700, 480)        # one page of the list; the form's GetCellViewSize says the same width
SLOT = (212, 226)        # three slots a row, two rows a page
SLOTS_PER_PAGE = 6       # the form's countInSection
PANEL = (1040, 880)      # the lower part of a portrait screen, the right of a landscape one; the model beside it
TAB = (320, 120)
STAND_POSITION = (1000, 0, 0)


def label(name, placement, key, font_size, alignment="middleCenter", active=True):
    return text(name, placement, key, font_size, alignment, active)


def shop_slot(index):
    """One slot: the worn highlight, the item's picture, the lock cover and the bar with what the unlock takes."""
    col, row = index % 3, index // 3
    x = (col - 1) * (SLOT[0] + 18)
    y = (0.5 - row) * (SLOT[1] + 14)
    select = image("select", rect(FULL, size=(16, 16)), "Normal/Shop/Select", raycast=False, active=False)
    icon = image("icon", rect(pos=(0, 14), size=(150, 150)), "Normal/Shop/Skin/10001", raycast=False)
    mask = image("mask", rect(pos=(0, 14), size=(120, 140)), "Normal/Shop/Lock", raycast=False, active=False)
    level = label("levelLabel", rect(FULL, size=(0, 0)), "", 30)
    video_icon = image("VideoIcon", rect(LEFT_MIDDLE, pos=(40, 0), size=(44, 34)), "Normal/Shop/Video",
                       raycast=False)
    progress = label("videoProgress", rect(FULL, pos=(26, 0), size=(-60, 0)), "0/1", 32)
    video = node("video", rect(FULL, size=(0, 0)), children=[video_icon, progress], active=False)
    bottom = panel("bottom", rect(((0, 0), (1, 0)), (0.5, 0), (0, 8), (-16, 52)), "Normal/Shop/SlotBar",
                   [level, video], active=False)
    return node(f"Slot{index + 1}", rect(pos=(x, y), size=SLOT),
                [image_component("Normal/Shop/Slot"), {"type": "CanvasGroup"}, button_component(),
                 {"type": "ShopItemRowCellView"}],
                [select, icon, mask, bottom])


def shop_page():
    """A page of the list; the list places and sizes it."""
    return node("ShopItemCellView", rect(size=PAGE), [{"type": "ShopItemCellView"}],
                [shop_slot(k) for k in range(SLOTS_PER_PAGE)])


def item_tab(name, index, key):
    x = (index - 1) * (TAB[0] + 12)
    off = image("unSelect", rect(FULL, size=(0, 0)), "Normal/Shop/Tab", raycast=False)
    on = image("selected", rect(FULL, size=(0, 0)), "Normal/Shop/TabSelected", raycast=False, active=False)
    caption = label("Label", rect(FULL, size=(0, 0)), key, 46)
    return node(name, rect(pos=(x, 0), size=TAB),
                [image_component("Normal/Shop/TabHit"), button_component(), {"type": "ShopItemTypeRadioButton"}],
                [off, on, caption])


def price_button(name, sprite, key):
    coin = image("Coin", rect(LEFT_MIDDLE, pos=(56, 18), size=(54, 54)), "Normal/Common/Coin", raycast=False)
    price = label("PriceLabel", rect(LEFT_MIDDLE, (0, 0.5), (92, 18), (190, 60)), "0", 44, "middleLeft")
    caption = label("Label", rect(((0, 0), (1, 0)), (0.5, 0), (0, 10), (0, 44)), key, 30)
    return node(name, rect(pos=(-170, 0), size=(420, 140)), [image_component(sprite), button_component()],
                [coin, price, caption])


def button_group():
    unlock = price_button("UnlockButton", "Normal/Shop/PriceButton", "Shop.RandomUnlock")
    poor = price_button("GoldNotEnoughButton", "Normal/Shop/PriceButtonOff", "Shop.RandomUnlock")
    poor["active"] = False
    video_icon = image("Icon", rect(LEFT_MIDDLE, pos=(64, 0), size=(70, 54)), "Normal/Shop/Video", raycast=False)
    video_label = label("Label", rect(FULL, pos=(40, 0), size=(-100, 0)), "Shop.FreeGold", 40)
    video = node("VideoButton", rect(pos=(250, 0), size=(340, 140)),
                 [image_component("Normal/Shop/VideoButton"), button_component()], [video_icon, video_label])
    return node("ButtonGroup", rect(BOTTOM_CENTRE, (0.5, 0), (0, 36), (1000, 150)), children=[unlock, poor, video],
                active=False)


def page_list():
    content = node("Content", rect(((0, 0), (0, 1)), (0, 0.5), size=(0, 0)))
    scroll = node("Scroll", rect(pos=(0, 0), size=PAGE),
                  [{"type": "RectMask2D"},
                   {"type": "ScrollRect", "vertical": False, "horizontal": True, "content": "Content"},
                   {"type": "RecyclingList", "itemSize": PAGE[0]}],
                  [content])
    arrow_left = button("PrevPage", rect(pos=(-PAGE[0] / 2 - 70, 0), size=(90, 150)), "Normal/Shop/Arrow",
                        children=[label("Glyph", rect(FULL, size=(0, 0)), "<", 64)])
    arrow_right = button("NextPage", rect(pos=(PAGE[0] / 2 + 70, 0), size=(90, 150)), "Normal/Shop/Arrow",
                         children=[label("Glyph", rect(FULL, size=(0, 0)), ">", 64)])
    return node("Pages", rect(TOP_CENTRE, (0.5, 1), (0, -170), (PAGE[0] + 260, PAGE[1])),
                children=[scroll, arrow_left, arrow_right])


def shop_form():
    top = panel("TopBar", rect(TOP_STRETCH, (0.5, 1), size=(0, 200)), "Normal/Shop/TopBar")
    title = label("Title", rect(TOP_CENTRE, (0.5, 1), (0, -40), (600, 130)), "Home.Shop", 84)
    gold_node = node("GoldNode", rect(LEFT_MIDDLE, pos=(50, 0), size=(80, 80)))
    gold = gold_counter("GoldCounter", rect(TOP_LEFT, (0, 1), (30, -45), (340, 110)), "Normal/Common/Coin")
    gold["children"].append(gold_node)
    close = close_button("CloseBtn", "Normal/Common/Close")
    close["rect"]["anchoredPosition"] = [-30, -45]
    close["children"] = [label("Cross", rect(FULL, size=(0, 0)), "", 64)]
    close["children"][0]["components"][0]["text"] = "X"

    # Where the model and its stand are shown; "PlayerSkinRoot" turns and the model follows it. Its transform is
    # also the stand's place in the world, far from the arena and the home page, so the shop's camera sees nothing
    # else; it has nothing to draw in the UI, where that offset moves it.
    stand = node("ShopModel", rect(size=(600, 700)), children=[
        node("PlayerSkinRoot", rect(size=(0, 0))),
        node("UIPlayerPoint", rect(size=(0, 0))),
    ])
    stand["position"] = list(STAND_POSITION)

    tabs = node("Tabs", rect(TOP_CENTRE, (0.5, 0.5), (0, -80), (TAB[0] * 3 + 24, TAB[1])),
                [{"type": "KivRadioButtonGroup"}],
                [item_tab("SkinTab", 0, "Shop.Skins"), item_tab("HelmetTab", 1, "Shop.Helmets"),
                 item_tab("BricksTab", 2, "Shop.Bricks")])
    # Anchored to the bottom-right corner: nearly the full width of a portrait screen, the right-hand side of a
    # landscape one, and either way clear of the model in the middle.
    # Where the helmet buttons are, the other tabs say how wearing works.
    hint = label("TabHint", rect(BOTTOM_CENTRE, (0.5, 0), (0, 70), (960, 80)), "Shop.WearHint", 38)
    hint["components"][0]["color"] = "#8a6a45"  # dark on the light board
    board = panel("Board", rect(((1, 0), (1, 0)), (1, 0), (-20, 24), PANEL), "Normal/Shop/Panel",
                  [tabs, page_list(), button_group(), hint])
    # Over everything while a helmet is drawn: no touch reaches the shop.
    cover = image("Cover", rect(FULL, size=(0, 0)), "Normal/Shop/Cover", active=False)
    return form_root("ShopForm", 0, children=[top, title, gold, stand, board, close, cover],
                     form={"type": "ShopForm", "cellTemplate": "ShopItemCellView",
                           "countInSection": SLOTS_PER_PAGE})


FORMS = {
    "ShopForm": shop_form,
    "ShopItemCellView": shop_page,
}
