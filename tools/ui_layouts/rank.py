"""The world ranking shown after a won level, and the row its list is built from."""

from ui_layouts.widgets import *  # noqa: F401,F403


ROW = 67            # reference pixels per list row; the form's GetCellViewSize says the same
ROWS_IN_VIEW = 7    # the player's row stands on the fifth of them, where the climb's scroll ends
ROWS_ABOVE_PLAYER = 4
LIST_WIDTH = 860
LIST_TOP = -290     # from the panel's top edge


def rank_row_parts(head_sprite):
    """Place, head picture and name of one row, left to right; the form looks the three up by name."""
    # Places run to seven digits ("#1000000"), so the place column is wide enough for them at this size.
    place = text("RankText", rect(((0, 0), (0, 1)), (0, 0.5), (20, 0), (270, 0)), "#0", 40, "middleLeft")
    head = image("HeadImage", rect(LEFT_MIDDLE, pos=(330, 0), size=(54, 54)), head_sprite, raycast=False)
    name = text("NameText", rect(FULL, pos=(190, 0), size=(-400, 0)), "", 40, "middleLeft")
    return [place, head, name]


def rank_cell():
    """One row of the list. The list places and sizes it; the size here is only what it has before that."""
    return node("RankCell", rect(size=(LIST_WIDTH, ROW)),
                [image_component("Normal/Rank/CellBg", raycast=False), {"type": "RankCell"}],
                rank_row_parts("Normal/Rank/Head1"))


def rank_form():
    title = text("Title", rect(TOP_CENTRE, (0.5, 1), (0, -50), (800, 110)), "Rank.Title", 72, "middleCenter")
    gain = text("ScoreGain", rect(TOP_CENTRE, (0.5, 1), (0, -170), (800, 80)), "+120000", 52, "middleCenter")

    content = node("Content", rect(TOP_STRETCH, (0.5, 1), size=(0, 0)))
    scroll = node("Scroll", rect(TOP_CENTRE, (0.5, 1), (0, LIST_TOP), (LIST_WIDTH, ROW * ROWS_IN_VIEW)),
                  [image_component("Normal/Rank/ListBg"), {"type": "RectMask2D"},
                   {"type": "ScrollRect", "vertical": True, "horizontal": False, "content": "Content"},
                   {"type": "RecyclingList", "itemSize": ROW}],
                  [content])

    # Over the list, on the row where the player's place comes to rest; the form scales it up and draws it last.
    my_row_centre = LIST_TOP - ROW * ROWS_ABOVE_PLAYER - ROW / 2
    my_cell = node("MyCell", rect(TOP_CENTRE, (0.5, 0.5), (0, my_row_centre), (LIST_WIDTH, ROW)),
                   [image_component("Normal/Rank/MyCellBg", raycast=False), {"type": "MyRankCell"}],
                   rank_row_parts("Normal/Rank/MyHead"))

    skip = button("SkipBtn", rect(((0.5, 0), (0.5, 0)), (0.5, 0), (0, 70), (460, 130)), label="Common.Next",
                  primary=True)
    skip["active"] = False

    # A column in the middle of the screen: the same reference height in portrait and landscape, so it fits both.
    panel_height = -LIST_TOP + ROW * ROWS_IN_VIEW + 300
    board = panel("Panel", rect(size=(960, panel_height)), "Normal/Common/Panel",
                  [title, gain, scroll, my_cell, skip])
    return form_root("RankForm", 0, image_component("Normal/Rank/Bg"), children=[board],
                     form={"type": "RankForm", "cellTemplate": "RankCell"})


FORMS = {
    "RankForm": rank_form,
    "RankCell": rank_cell,
}
