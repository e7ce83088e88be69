"""Nodes, placement, components and the widgets several forms share."""

# ---------------------------------------------------------------------------------------------
# Nodes and placement.

FULL = ((0, 0), (1, 1))
TOP_RIGHT = ((1, 1), (1, 1))
TOP_CENTRE = ((0.5, 1), (0.5, 1))
TOP_STRETCH = ((0, 1), (1, 1))
LEFT_MIDDLE = ((0, 0.5), (0, 0.5))
CENTRE = None  # the loader's default anchors and pivot: the parent's centre


def rect(anchors=CENTRE, pivot=None, pos=None, size=None):
    """A rect in reference pixels; anchors is (anchorMin, anchorMax). Omitted parts take the loader's defaults."""
    out = {}
    if anchors is not None:
        out["anchorMin"] = list(anchors[0])
        out["anchorMax"] = list(anchors[1])
    if pivot is not None:
        out["pivot"] = list(pivot)
    if pos is not None:
        out["anchoredPosition"] = list(pos)
    if size is not None:
        out["sizeDelta"] = list(size)
    return out


def node(name, placement, components=(), children=(), active=True):
    if "/" in name or not name:
        raise SystemExit(f"bad node name {name!r}")
    out = {"name": name}
    if not active:
        out["active"] = False
    out["rect"] = placement
    if components:
        out["components"] = list(components)
    if children:
        names = [child["name"] for child in children]
        if len(set(names)) != len(names):
            raise SystemExit(f"{name}: children share a name: {names}")
        out["children"] = list(children)
    return out


# ---------------------------------------------------------------------------------------------
# Components.


def canvas_component(sorting_order):
    return {"type": "Canvas", "overrideSorting": True, "sortingOrder": sorting_order}


def image_component(sprite, raycast=True):
    out = {"type": "Image", "sprite": sprite}
    if not raycast:
        out["raycastTarget"] = False
    return out


def text_component(text, font_size, alignment):
    return {"type": "Text", "text": text, "fontSize": font_size, "alignment": alignment}


def button_component():
    # No click-sound component is registered yet; when one is, a button gains it here, in every form at once.
    return {"type": "CommonButton"}


def key_marks(primary=False, back=False, back_rank=1, unless_active=None, while_shown=None):
    """The keyboard's and gamepad's part of a button: Enter (A) presses the form's primary button when nothing has
    the focus, Escape (B) its back button; of several back buttons shown the highest back_rank goes first, one
    with unless_active stands down while its child of that name is shown, one with while_shown serves only while
    its sibling of that name is shown."""
    out = {"type": "KeyButton"}
    if primary:
        out["primary"] = True
    if back:
        out["back"] = True
        if back_rank != 1:
            out["backRank"] = back_rank
        if unless_active:
            out["unlessActive"] = unless_active
        if while_shown:
            out["whileShown"] = while_shown
    return out


# ---------------------------------------------------------------------------------------------
# Shared widgets.


def form_root(name, sorting_order, *extra_components, children=(), form=None):
    """A form's full-screen root: its canvas, then the form's own component (by default named as the form)."""
    components = [canvas_component(sorting_order), form or {"type": name}, *extra_components]
    return node(name, rect(FULL, size=(0, 0)), components, children)


def panel(name, placement, sprite=None, children=(), active=True, components=()):
    """An anchored container, with a background picture when sprite is given."""
    own = ([image_component(sprite)] if sprite else []) + list(components)
    return node(name, placement, own, children, active)


def image(name, placement, sprite, raycast=True, active=True):
    return node(name, placement, [image_component(sprite, raycast)], active=active)


def text(name, placement, value="", font_size=40, alignment="middleLeft", active=True):
    return node(name, placement, [text_component(value, font_size, alignment)], active=active)


def button(name, placement, sprite="Normal/Common/Button", label=None, icon=None, children=(), primary=False,
           back=False, back_rank=1):
    """A clickable picture; label is a dictionary key shown in child "Label", icon a picture in child "Icon";
    primary and back mark it for Enter and Escape (see key_marks)."""
    parts = []
    if icon is not None:
        parts.append(image("Icon", rect(LEFT_MIDDLE, pos=(70, 0), size=(96, 96)), icon, raycast=False))
    if label is not None:
        parts.append(text("Label", rect(FULL, pos=(60, 0), size=(-140, 0)), label))
    components = [image_component(sprite), button_component()]
    if primary or back:
        components.append(key_marks(primary, back, back_rank))
    return node(name, placement, components, parts + list(children))


# A panel's close cross goes before a tab that leaves the view it lies on.
CLOSE_BACK_RANK = 2


def close_button(name, sprite):
    """The close cross in a panel's top-right corner (Escape presses it); name is the child the form looks up."""
    return button(name, rect(TOP_RIGHT, pivot=(1, 1), pos=(-20, -20), size=(110, 110)), sprite, back=True,
                  back_rank=CLOSE_BACK_RANK)


def gold_counter(name, placement, icon):
    """The front-end gold counter: a coin and the amount in child "GoldLable", kept up to date by GoldComponent
    (which must be registered before a layout uses it: the loader refuses unknown component types)."""
    coin = image("Icon", rect(LEFT_MIDDLE, pos=(50, 0), size=(80, 80)), icon, raycast=False)
    amount = text("GoldLable", rect(FULL, pos=(50, 0), size=(-120, 0)), "0", 44)
    return panel(name, placement, "Normal/Common/Panel", [coin, amount], components=[{"type": "GoldComponent"}])
