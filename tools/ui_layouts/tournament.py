"""The home's tournament view and the invitation to the first tournament (both children of the home form)."""

from ui_layouts.widgets import *  # noqa: F401,F403

BOTTOM_CENTRE = ((0.5, 0), (0.5, 0))
SLOT_STEP = 270
GOLD_TEXT = "#ffd166"
DARK_TEXT = "#3d2c1e"


def caption(name, placement, key, font_size, color="#ffffff", alignment="middleCenter"):
    out = text(name, placement, key, font_size, alignment)
    out["components"][0]["color"] = color
    return out


def banner(key):
    title = caption("Label", rect(FULL, size=(0, 0)), key, 76)
    return panel("Title", rect(TOP_CENTRE, (0.5, 0.5), (0, 0), (720, 150)), "Normal/Tournament/Banner", [title])


def count_down(caption_key, y):
    """A caption over the time left as hours:minutes:seconds in "CountDownLabel"."""
    over = caption("RoundCaption", rect(TOP_STRETCH, (0.5, 1), (0, 0), (0, 60)), caption_key, 40, "#cfe3ff")
    hand = image("Hand", rect(((0.5, 0.5), (0.5, 0.5)), (0.5, 0), (0, 0), (8, 24)), "Normal/Tournament/ClockHand",
                 raycast=False)
    clock = node("Clock", rect(LEFT_MIDDLE, (0.5, 0.5), (70, -30), (64, 64)),
                 [image_component("Normal/Tournament/Clock", raycast=False)], [hand])
    time = caption("CountDownLabel", rect(FULL, pos=(40, -30), size=(-100, -60)), "00:00:00", 80)
    return panel("CountDown", rect(TOP_CENTRE, (0.5, 1), (0, y), (560, 180)), None,
                 [panel("Pill", rect(FULL, pos=(0, -30), size=(0, -60)), "Normal/Tournament/TimerPill"), over,
                  clock, time])


def reward_row(y, caption_key):
    """The round reward: a coin and the amount in "RewardLabel"."""
    over = caption("RewardCaption", rect(TOP_STRETCH, (0.5, 1), (0, 0), (0, 56)), caption_key, 38, "#cfe3ff")
    coin = image("Coin", rect(LEFT_MIDDLE, (0.5, 0.5), (90, -28), (96, 96)), "Normal/Common/Coin", raycast=False)
    amount = caption("RewardLabel", rect(FULL, pos=(40, -28), size=(-80, -56)), "1000", 76, GOLD_TEXT)
    pill = panel("Pill", rect(FULL, pos=(0, -28), size=(0, -56)), "Normal/Tournament/RewardPill")
    return panel("Reward", rect(TOP_CENTRE, (0.5, 1), (0, y), (460, 176)), None, [pill, over, coin, amount])


def battle_button(name, placement, key, with_free_label):
    """The entry button: "VideoIcon" marks an entry paid by a video; the view also swaps its label for the free
    one ("FreeBattleLabel") while entries are free."""
    video = image("VideoIcon", rect(LEFT_MIDDLE, (0.5, 0.5), (90, 0), (96, 96)), "Normal/Tournament/VideoIcon",
                  raycast=False)
    play = image("Play", rect(size=(40, 40)), "Normal/Tournament/Play", raycast=False)
    video["children"] = [play]
    labels = [caption("BattleLabel" if with_free_label else "Label", rect(FULL, size=(-200, 0)), key, 72)]
    if with_free_label:
        labels.append(caption("FreeBattleLabel", rect(FULL, size=(-40, 0)), "Tournament.FreeBattle", 72))
    return node(name, placement,
                [image_component("Normal/Tournament/BattleButton"), button_component(), key_marks(primary=True)],
                [video] + labels)


def record_slot(index):
    """One match of the round: "Win" or "Lose" shows its result; the first child of each is the icon that spins
    when the result is new."""
    def mark(name, sprite, key):
        face = caption("Label", rect(FULL, size=(0, 0)), key, 44)
        icon = node("Icon", rect(size=(176, 176)), [image_component(sprite, raycast=False)], [face])
        return node(name, rect(FULL, size=(0, 0)), children=[icon], active=False)

    number = caption("Number", rect(BOTTOM_CENTRE, (0.5, 1), (0, -14), (200, 56)), str(index + 1), 40, "#cfe3ff")
    base = image("Base", rect(size=(196, 196)), "Normal/Tournament/Slot", raycast=False)
    return node(f"Record{index + 1}", rect(pos=((index - 1) * SLOT_STEP, 20), size=(196, 196)),
                children=[base, mark("Win", "Normal/Tournament/Win", "Tournament.Win"),
                          mark("Lose", "Normal/Tournament/Lose", "Tournament.Lose"), number])


def match_records(y):
    """The round's three results over the progress line that fills a third per result."""
    fill = image("Progress", rect(FULL, size=(0, 0)), "Normal/Tournament/LineFill", raycast=False)
    fill["components"][0].update({"imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0})
    line = panel("Line", rect(pos=(0, 20), size=(2 * SLOT_STEP, 28)), "Normal/Tournament/LineBg", [fill])
    grid = node("Grid", rect(FULL, size=(0, 0)), children=[record_slot(i) for i in range(3)])
    return node("MatchRecords", rect(TOP_CENTRE, (0.5, 1), (0, y), (840, 300)), children=[line, grid])


def tournament_view():
    """The tournament tab: countdown to the next round, the round's results, its reward and the entry button."""
    children = [
        banner("Home.Tournament"),
        count_down("Tournament.NextRound", -120),
        match_records(-340),
        reward_row(-690, "Tournament.RoundReward"),
        battle_button("BattleButton", rect(BOTTOM_CENTRE, (0.5, 0), (0, 50), (600, 170)), "Tournament.Join", True),
    ]
    return panel("Tournament", rect(pos=(0, -10), size=(940, 1120)), "Normal/Tournament/Panel", children,
                 active=False, components=[{"type": "TournamentComponent"}])


def trophy(position):
    """A cup on a stem and a plinth, in a soft glow."""
    glow = image("Glow", rect(pos=(0, 10), size=(250, 250)), "Normal/Tournament/Glow", raycast=False)
    handles = image("Handles", rect(pos=(0, 40), size=(190, 70)), "Normal/Tournament/TrophyHandles",
                    raycast=False)
    cup = image("Cup", rect(pos=(0, 30), size=(140, 140)), "Normal/Tournament/Trophy", raycast=False)
    shine = image("Shine", rect(pos=(-30, 60), size=(30, 30)), "Normal/Tournament/Shine", raycast=False)
    stem = image("Stem", rect(pos=(0, -55), size=(36, 60)), "Normal/Tournament/TrophyStem", raycast=False)
    plinth = image("Plinth", rect(pos=(0, -90), size=(130, 34)), "Normal/Tournament/TrophyBase", raycast=False)
    return node("Trophy", rect(TOP_CENTRE, (0.5, 1), position, (250, 250)),
                children=[glow, handles, stem, plinth, cup, shine])


def join_tournament_panel():
    """The invitation to the first tournament, over the whole home; its close button appears only once entries
    cost a video."""
    card_children = [
        banner("Tournament.InviteTitle"),
        trophy((0, -110)),
        caption("Content", rect(TOP_STRETCH, (0.5, 1), (0, -370), (-100, 120)), "Tournament.InviteText", 40),
        count_down("Tournament.RoundEnds", -510),
        reward_row(-720, "Tournament.RoundReward"),
        battle_button("BattleButton", rect(BOTTOM_CENTRE, (0.5, 0), (0, 60), (600, 170)), "Tournament.Join", False),
        close_button("CloseButton", "Normal/Tournament/Close"),
    ]
    cross = caption("Cross", rect(FULL, size=(0, 0)), "X", 60)
    card_children[-1]["children"] = [cross]
    card_children[-1]["active"] = False
    card = panel("Card", rect(pos=(0, 40), size=(900, 1180)), "Normal/Tournament/Panel", card_children)
    dim = image("Dim", rect(FULL, size=(0, 0)), "Normal/Tournament/Dim")
    return node("JoinTournament", rect(FULL, size=(0, 0)), [{"type": "JoinTournamentComponent"}], [dim, card],
                active=False)


def gold_node():
    """Where the round's coins land: over the coin of the home's gold counter (top left)."""
    return node("GoldNode", rect(((0, 1), (0, 1)), (0.5, 0.5), (80, -85), (80, 80)))


# Both panels are children of the home form (ui_layouts.home), not forms of their own.
FORMS = {}
