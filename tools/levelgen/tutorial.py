#!/usr/bin/env python3
"""Writes the tutorial file from the shipped levels: python3 tools/levelgen/tutorial.py assets

Reads assets/leveldata (so the cells it points at follow the level drawings) and writes
assets/hd/tutorial.json. One lesson a thing to learn, at the level that introduces it: the first
swap, each special, each obstacle, each booster at the level that unlocks it. Lessons of one level
run one after the other; a start-dialog lesson comes before the lessons of its level's play."""
import json, os, sys, textwrap

ROOT = sys.argv[1]
COLS = 9
DIALOG = "TutortialDialog"
LABEL = "TutorialLabel"
OK = "TutorialOKButton"
HAND = "TutorialHand"


def level_cells(n):
    with open(os.path.join(ROOT, "leveldata", "leveldata_%03d.json" % n)) as fh:
        rows = json.load(fh)["level"]
    cells = {}
    for r, row in enumerate(rows, 1):
        for c, text in enumerate(row.split("|"), 1):
            f = text.split("-") + ["0"] * 16
            cells[(r - 1) * COLS + c] = f[:16]
    return cells


def find(n, test):
    return [i for i, f in sorted(level_cells(n).items()) if test(f)]


def plain_cell(n):
    """The plain piece nearest the middle of the board: boosters are taught on it."""
    cells = level_cells(n)
    plain = [i for i, f in cells.items() if f[0] == "0" and f[9] == "100z" and set(f[1:9] + f[10:]) <= {"0"}]
    return min(plain, key=lambda i: (abs((i - 1) // COLS - 5.5) + abs((i - 1) % COLS - 4), i))


def lines(text):
    """The dialog's label does not wrap by itself: the text is broken to its width here."""
    return "\n".join(textwrap.wrap(text, 34))


def dialog(text, button, top=70):
    text = lines(text)
    return {"action": "ShowTutorialDialog", "dialogname": DIALOG, "posx": {"type": "AlignCenterX"},
            "posy": {"type": "AlignTop", "value": top}, "buttonname": OK, "showbutton": button,
            "labelname": LABEL, "content": text}


LOCK_BOARD = [{"action": "DisableHint"}, {"action": "DisableAllChessSwap"},
              {"action": "DisableAllChessUseBooster"}, {"action": "DisableAllButton"}]
FREE_BOARD = [{"action": "HideMask"}, {"action": "HideArrow"}, {"action": "HideDialog", "dialogname": DIALOG},
              {"action": "EnableAllChessSwap"}, {"action": "EnableAllChessUseBooster"},
              {"action": "EnableAllButton"}, {"action": "EnableHint"}]

FILE = {"stepchain": []}


def lesson(name, level, start, start_actions, complete, complete_actions, then=None, record=True):
    """then: the lesson that follows at once on the same level (else the chain goes on at a later
    trigger). record: whether this lesson is recorded as learnt when it completes."""
    follow = [{"action": "Save"}] if record else []
    follow.append({"action": "ExecuteTutorial", "tutorialname": then} if then else {"action": "Continue"})
    FILE["stepchain"].append(name)
    FILE[name] = {"StartTrigger": dict(start, level=level), "StartAction": start_actions,
                  "CompleteTrigger": complete, "CompleteAction": complete_actions + follow}


def explain(name, level, cells, text, then=None, objects=()):
    """Holes over the cells (and objects), the board locked, a dialog with its OK button."""
    actions = [{"action": "ShowMask"}]
    if cells:
        actions.append({"action": "HightLightChessOnMask", "chess": cells})
    actions += [{"action": "HightLightObjectOnMask", "objectname": o} for o in objects]
    actions += [dialog(text, True)] + LOCK_BOARD + [{"action": "EnableButton", "buttonname": OK}]
    lesson(name, level, {"event": "StartPlay"}, actions, {"event": "ClickButton", "buttonname": OK},
           list(FREE_BOARD), then)


def in_level_booster(name, level, holder, text, place_text, then=None):
    """Tap the booster's button, then the one cell that takes it."""
    cell = plain_cell(level)
    press = name + "Place"
    # The button lesson is recorded only with the cell lesson, so a player who leaves between the
    # two meets the button again.
    lesson(name, level, {"event": "StartPlay"},
           [{"action": "ShowMask"}, {"action": "HightLightObjectOnMask", "objectname": holder},
            {"action": "ShowArrow", "pointobject": holder, "direction": "UpToDown"}, dialog(text, False)]
           + LOCK_BOARD + [{"action": "EnableButton", "buttonname": holder}],
           {"event": "ClickButton", "buttonname": holder},
           [{"action": "HideArrow"}], then=press, record=False)
    lesson(press, level, {"event": "StartPlay"},
           [{"action": "RemoveHightLightOnMask"}, {"action": "HightLightChessOnMask", "chess": [cell]},
            {"action": "EnableChessesUseBooster", "chess": [cell]},
            {"action": "MoveSpriteOnChessBoard", "spritename": HAND, "path": [cell], "steptime": 0.5},
            {"action": "SetDialogContent", "labelname": LABEL, "content": lines(place_text)}],
           {"event": "ChessUseBooster", "chessindex": cell},
           [{"action": "RemoveSprite", "spritename": HAND}] + FREE_BOARD, then)


def start_booster(name, level, holder, text):
    """The start dialog's booster: its button pointed at, the rest of the dialog locked until it is chosen."""
    lesson(name, level, {"event": "DialogShow", "dialogname": "PlayDialog"},
           [{"action": "ShowMask", "maskZOrder": 100}, {"action": "HightLightObjectOnMask", "objectname": holder},
            {"action": "ShowArrow", "pointobject": holder, "direction": "UpToDown"},
            # Pressed to the top of the screen, clear of the start dialog's level number.
            dialog(text, False, top=10),
            {"action": "DisableAllButton"}, {"action": "EnableButton", "buttonname": holder}],
           {"event": "ClickButton", "buttonname": holder},
           [{"action": "HideMask"}, {"action": "HideArrow"}, {"action": "HideDialog", "dialogname": DIALOG},
            {"action": "EnableAllButton"}])


def field(i, value="1"):
    return lambda f: f[i] == value


def nonzero(i):
    return lambda f: f[i] not in ("0", "")


# Level 1: the first swap, the blue piece down into the reds (see levels.py).
lesson("FirstSwap", 1, {"event": "StartPlay"},
       [{"action": "ShowMask"}, {"action": "HightLightChessOnMask", "chess": [49, 50, 51, 59]},
        {"action": "MoveSpriteOnChessBoard", "spritename": HAND, "path": [59, 50], "steptime": 0.8},
        dialog("Swap two pieces side by side to line up three of a kind. Slide this piece up!", False)]
       + LOCK_BOARD + [{"action": "EnableChessSwap", "chess": [50, 59]}],
       {"event": "ExecuteSwap", "chess": [50, 59]},
       [{"action": "RemoveSprite", "spritename": HAND}] + FREE_BOARD)

start_booster("StartMoves", 2, "PlayDialogBoosterHolder3",
              "Boosters help before you even start. Choose five extra moves for this level!")
in_level_booster("Spoon", 2, "GameBoosterHolder1", "Stuck? The spoon scoops away any one piece. Tap it!",
                 "Now tap the marked piece to scoop it away.")
in_level_booster("RowRocket", 3, "GameBoosterHolder2", "The row rocket clears a whole row. Tap it!",
                 "Now tap the marked piece: its whole row goes.", then="ColumnRocket")
in_level_booster("ColumnRocket", 3, "GameBoosterHolder3", "The column rocket clears a whole column. Tap it!",
                 "Now tap the marked piece: its whole column goes.")
start_booster("StartColourBomb", 4, "PlayDialogBoosterHolder1",
              "Start with a colour bomb on the board: choose it here!")
explain("Ice", 4, find(4, nonzero(8)),
        "Pieces frozen in ice! Make matches on them to crack the ice. Clear all the ice to win.")
start_booster("StartAreaSpecial", 5, "PlayDialogBoosterHolder2",
              "Start with a wrapped piece on the board: choose it here!")
explain("Striped", 5, find(5, lambda f: f[10] in ("1", "2")),
        "Line up four to make a striped piece. Match it and it clears its whole row or column!")
explain("ThickIce", 6, find(6, field(8, "2")),
        "Thick ice takes two matches to break.", then="AreaBomb")
in_level_booster("AreaBomb", 6, "GameBoosterHolder4", "The bomb blasts the square around a piece. Tap it!",
                 "Now tap the marked piece to blast the pieces around it.")
explain("Wrapped", 7, find(7, field(10, "3")),
        "Line up five in an L or a T to make a wrapped piece. It blows up the pieces around it!")
explain("Locks", 8, find(8, field(7)),
        "Locked pieces cannot move. Match them where they stand to open the lock.")
explain("Grass", 9, find(9, nonzero(6)),
        "Grass grows under the board. Make matches next to it to mow it away.", then="ColourWave")
in_level_booster("ColourWave", 9, "GameBoosterHolder5", "The colour wave clears every piece of one colour. Tap it!",
                 "Now tap the marked piece: every piece of its colour goes.")
explain("ThickGrass", 10, find(10, field(6, "2")), "Thick grass needs two matches to mow.", then="ColourBomb")
explain("ColourBomb", 10, [],
        "Line up five in a row for a colour bomb. Swap it with any piece to clear every piece of that colour!")
explain("Walls", 11, find(11, lambda f: f[14] == "1" or f[15] == "1"),
        "Walls stand between cells: pieces cannot be swapped or fall across them.")
explain("Spawners", 12, [i for i in find(12, field(0, "11")) if i > COLS] + find(12, field(0, "2")),
        "Pieces do not fall through gaps. New pieces also come in below the gap, here.")
explain("Blocks", 13, find(13, field(5)),
        "Blocks can be swapped like pieces, but they never match. Move them out of the way!")
explain("ExitHoles", 14, find(14, field(3)),
        "Bring the nuts down to the bottom: they leave through the holes.")
explain("Chocolate", 15, find(15, field(4)),
        "Chocolate covers the board. Match next to it to eat it up.")
explain("ChocolateMaker", 16, find(16, field(1)),
        "The chocolate maker spreads new chocolate every time you leave it alone. Keep eating!")
explain("Bombs", 17, find(17, lambda f: f[10].isdigit() and int(f[10]) > 100),
        "Bombs count down with every move. Match them before they reach zero!")
explain("RandomChange", 18, find(18, field(12)),
        "These cells change the colour of the piece on them after every move.")
explain("Swallow", 19, find(19, field(13)),
        "These cells swallow the piece on them. Matches nearby set them free.")
explain("Transporters", 20, find(20, lambda f: f[2] not in ("0", "")),
        "Pieces go into the top of a transporter and come out at its other end.")
explain("Gingerbread", 21, find(21, field(10, "5")),
        "Free the gingerbread men: match the pieces around them and bring them down.")
explain("Mouse", 22, find(22, field(9, "1103")),
        "The mouse nibbles the pieces next to it. Match it to catch it!")
explain("Jewel", 23, find(23, field(9, "11041")),
        "Match the jewel three times to collect it.")
explain("Links", 24, find(24, nonzero(11)),
        "Linked cells always copy the piece of the cell they are tied to.")

assert all(FILE[n]["StartTrigger"].get("event") for n in FILE["stepchain"])
for name in FILE["stepchain"]:
    for part in ("StartAction", "CompleteAction"):
        for action in FILE[name][part]:
            assert action.get("chess", [1]) and action.get("path", [1]), (name, action)

with open(os.path.join(ROOT, "hd", "tutorial.json"), "w") as fh:
    fh.write(json.dumps(FILE, indent=1) + "\n")
print(len(FILE["stepchain"]), "tutorials")
