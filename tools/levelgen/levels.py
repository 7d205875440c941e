# Each level: number, colours, moves, targets (id, count[, "drop"]), board rows (row 1 = spawn row).
RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE = 1001, 1002, 1003, 1004, 1005, 1006
ICE, GRASS, LOCK, CHOC, STREAK, AREA, GINGER = 6102, 6103, 6104, 6105, 6106, 6107, 6112
NUT, CHERRY, GEM = 1101, 1102, 11041

def count(spec_map, chars):
    return sum(tok.count(ch) for row in spec_map[1:] for tok in row.split() for ch in chars)

def layers(spec_map, one, two):
    return count(spec_map, one) + 2 * count(spec_map, two)

def flip(board_map):
    """Obstacles near the top, where play happens most."""
    return board_map[:1] + board_map[1:][::-1]

def short(board_map, keep):
    """The board's last `keep` rows moved up under the spawners; the rest a stopping gap."""
    return board_map[:1] + board_map[-keep:] + ["# # # # # # # # #"] * (ROWS - 1 - keep)

def shaped(board_map, keep):
    tokens = "".join(board_map[1:])
    if "e" in tokens or "k" in tokens:
        return short(board_map, keep)
    if any(ch in tokens for ch in "iIgGlcM") and not any(ch in tokens for ch in "_TRS#"):
        return flip(board_map)
    return board_map

L = []
def add(colours, moves, targets, board_map, keep=5, **extra):
    board_map = shaped(board_map, keep)
    level = dict(n=len(L) + 1, colours=colours, moves=moves, targets=targets, map=board_map)
    level.update(extra)
    L.append(level)

# ---- First steps: plain boards and shapes ----
# Digits are pieces of a fixed colour (1 red .. 6 orange): the first level holds the swap the
# tutorial teaches, the blue piece of row 6 down into the red one, lining up three reds.
add(5, 30, [(RED, 26)], plain(r6c4="1", r6c5="4", r6c6="1", r7c5="1"))
add(5, 28, [(BLUE, 18), (GREEN, 18)], plain())
add(5, 28, [(YELLOW, 18)], board(
    "x . . . . . . . x",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "x . . . . . . . x"))
# ---- Ice, one layer then two ----
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . i i i i i . .",
    ". i i . . . i i .",
    ". i . . . . . i .",
    ". . . . . . . . .")
add(5, 26, [(ICE, layers(m, "i", "I") - 3)], m)
# ---- Specials already on the board ----
add(5, 24, [(STREAK, 3), (PURPLE, 25)], plain(r5c2="h", r5c8="v", r8c5="h"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . i I I I i . .",
    ". . I . . . I . .",
    ". . I . . . I . .",
    ". . i I I I i . .",
    ". . . . . . . . .",
    ". . . . . . . . .")
add(5, 28, [(ICE, layers(m, "i", "I") - 10)], m)
add(5, 25, [(AREA, 2), (GREEN, 20)], plain(r6c3="a", r6c7="a"))
# ---- Locks ----
m = plain(r6c4="l", r6c5="l", r6c6="l", r8c2="l", r8c8="l", r10c1="l", r10c9="l")
add(5, 26, [(LOCK, count(m, "l") - 2)], m)
# ---- Grass ----
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "g . . . . . . . g",
    "g g . . . . . g g",
    "g g g . . . g g g")
add(5, 28, [(GRASS, count(m, "gG") - 3)], m)
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . g g g . . .",
    ". . g G G G g . .",
    ". g G G G G G g .")
add(5, 32, [(GRASS, count(m, "gG") - 4)], m)
# ---- Walls ----
add(5, 26, [(PURPLE, 18), (RED, 18)], board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "._ ._ ._ . . . ._ ._ ._",
    ". . . . . . . . .",
    ". . .| . . .| . . .",
    ". . .| . . .| . . .",
    ". . . . . . . . .",
    ". . . . . . . . ."))
# ---- Gaps that stop falls, with spawners lower down ----
add(5, 28, [(BLUE, 20)], board(top="S S S S x S S S S", *[
    ". . . . # . . . .",
    ". . . . # . . . .",
    ". . . . # . . . .",
    ". . . . S . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . ."]))
# ---- Movable blocks ----
m = plain(r6c3="b", r6c7="b", r7c5="b", r8c2="b", r8c8="b", r9c5="b")
add(5, 26, [(YELLOW, 20)], m)
# ---- Drop targets and exit holes ----
add(5, 30, [(NUT, 1, "drop")], board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "e e e e e e e e e"))
# ---- Chocolate, then its maker ----
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . c c c . . .",
    ". . c c c c c . .")
add(5, 28, [(CHOC, count(m, "c") - 3)], m)
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . c . c . . .",
    ". . c . M . c . .")
add(5, 30, [(CHOC, count(m, "c") - 2)], m)
# ---- Bomb countdown ----
add(5, 25, [(GREEN, 20)], plain(r9c3="B", r9c7="B"), bomb=30)
# ---- Random change ----
add(5, 26, [(PURPLE, 22)], plain(r6c4="r", r6c5="r", r6c6="r", r8c3="r", r8c7="r"))
# ---- Swallow cells ----
add(5, 26, [(RED, 22)], plain(r7c2="w", r7c8="w", r9c5="w"))
# ---- Transporters: the lower half is fed through them ----
add(5, 30, [(BLUE, 24)], board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    "T T T . . . T T T",
    "# # # . . . # # #",
    "R R R . . . R R R",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . ."))
# ---- Gingerbread (held under a wall) ----
add(5, 30, [(GINGER, 2)], board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . ._ . . . .",
    ". . . . k . . . ."))
# ---- Mouse ----
add(5, 30, [(YELLOW, 25)], plain(r9c2="m", r9c8="m"))
# ---- Collect jewel ----
add(5, 30, [(GEM, 3)], plain(r6c5="j"))
# ---- Links: cells that copy another cell's piece ----
add(5, 26, [(GREEN, 20)], plain(r5c3=".", r5c7="."), links={(5, 3): (4, 1), (5, 7): (4, 9)})

# ---- Mixed levels ----
m = board(
    "x . . . . . . . x",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". i i . . . i i .",
    ". i l . . . l i .",
    ". . . . . . . . .",
    ". . l i i i l . .",
    ". . . . . . . . .",
    "x . . . . . . . x")
add(5, 28, [(ICE, layers(m, "i", "I") - 3), (LOCK, count(m, "l") - 1)], m)
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "e . . . . . . . e",
    "g g . . . . . g g",
    "e g g e e e g g e")
add(5, 40, [(CHERRY, 1, "drop"), (GRASS, count(m, "gG") - 2)], m, keep=4)
add(5, 28, [(STREAK, 3), (AREA, 2)], plain(r4c5="a", r7c2="v", r7c8="v", r10c5="h", r8c5="o"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . c c . c c . .",
    ". c c i i i c c .",
    "c c M i i i M c c")
add(5, 38, [(CHOC, count(m, "c") - 7), (ICE, layers(m, "i", "I"))], m)
add(5, 26, [(RED, 20), (BLUE, 20)], plain(r6c2="b", r6c8="b", r8c4="B", r8c6="B", r10c5="b"), bomb=24)
m = board(
    ". . . . x . . . .",
    ". . . . x . . . .",
    ". . . . x . . . .",
    ". . . . . . . . .",
    ". G . . . . . G .",
    ". G G . . . G G .",
    ". . G . . . G . .",
    ". . . . . . . . .",
    ". . . . . . . . .")
add(5, 34, [(GRASS, count(m, "gG"))], m)
add(6, 30, [(GREEN, 18), (PURPLE, 18)], plain(r5c5="w", r8c2="r", r8c8="r", r10c5="w"))
add(5, 40, [(NUT, 1, "drop"), (CHERRY, 1, "drop")], keep=4, board_map=board(
    "x . . . . . . . x",
    "x . . . . . . . x",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . ._ . ._ . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "x e e e e e e e x"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "._ . . . . . . . ._",
    "k . . i i i . . k")
add(5, 40, [(GINGER, 2), (ICE, layers(m, "i", "I"))], m)
add(5, 30, [(BLUE, 24), (LOCK, 4)], plain(r9c3="m", r9c7="m", r7c4="l", r7c6="l", r5c4="l", r5c6="l"))
m = board(
    "I I . . . . . I I",
    "I I . . . . . I I",
    "T T . . . . . T T",
    "# # . . . . . # #",
    "R R . . . . . R R",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .")
add(5, 32, [(ICE, layers(m, "i", "I"))], m)
add(5, 36, [(GEM, 3), (STREAK, 2)], plain(r3c5="j", r4c2="h", r4c8="h"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . l l l l l . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". l . . . . . l .",
    ". l . . . . . l .",
    ". l . . . . . l .")
add(5, 28, [(LOCK, count(m, "l"))], m)
add(6, 32, [(ORANGE, 24)], board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . .| . . .| . . .",
    ". . .| . . .| . . .",
    "._ ._ ._ ._ . ._ ._ ._ ._",
    ". . . . . . . . .",
    ". . .| . . .| . . .",
    ". . .| . . .| . . .",
    ". . . . . . . . ."))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "c . . . . . . . c",
    "c c . . . . . c c",
    "M c c . . . c c M")
add(5, 36, [(CHOC, count(m, "c") - 3)], m)
add(5, 26, [(YELLOW, 18), (GREEN, 18)], plain(r6c5="B", r9c2="B", r9c8="B"), bomb=22)
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . b . . . b . .",
    ". b g g g g g b .",
    "b g g g g g g g b",
    "g g g g g g g g g")
add(5, 36, [(GRASS, count(m, "gG"))], m)
add(5, 30, [(RED, 22), (PURPLE, 22)], plain(r6c3="r", r6c7="r", r8c5="w", r10c2="r", r10c8="r"))
add(5, 44, [(CHERRY, 1, "drop")], keep=6, board_map=board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "T T T . . . T T T",
    "# # # . . . # # #",
    "R R R . . . R R R",
    ". . . . . . . . .",
    "e e e e e e e e e"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . ._ . . . ._ . .",
    ". . k . . . k . .")
add(5, 40, [(GINGER, 2), (BLUE, 16)], m)
m = board(
    "x x . . . . . x x",
    "x . . . . . . . x",
    ". . . . . . . . .",
    ". . I I I I I . .",
    ". . I l l l I . .",
    ". . I I I I I . .",
    ". . . . . . . . .",
    "x . . . . . . . x",
    "x x . . . . . x x")
add(5, 34, [(ICE, layers(m, "i", "I") - 8), (LOCK, count(m, "l"))], m)
add(5, 30, [(GREEN, 25), (STREAK, 2)], plain(r10c2="m", r10c8="m", r6c5="v"))
add(6, 30, [(AREA, 3)], plain(r5c2="a", r5c8="a", r8c5="a", r10c5="o"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . c . . . c . .",
    ". c c . . . c c .",
    "e c M e e e M c e")
add(5, 40, [(CHOC, count(m, "c") - 4)], m)
m = board(
    "x . . . . . . . x",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". g . . b . . g .",
    ". G . . . . . G .",
    ". G . i i i . G .",
    ". g . I I I . g .",
    "x . . . . . . . x")
add(5, 36, [(GRASS, count(m, "gG")), (ICE, layers(m, "i", "I"))], m)
add(5, 28, [(BLUE, 20), (YELLOW, 20)], plain(r5c2="B", r5c8="B", r8c5="rB"), bomb=24)
add(6, 32, [(GEM, 3), (RED, 20)], plain(r4c3="j", r7c7="w", r9c3="w"))
add(5, 34, [(BLUE, 22), (LOCK, 6)], board(
    ". . . . . . . . .",
    ". . . l l l . . .",
    "T T . . . . . T T",
    "# # . l l l . # #",
    "R R . . . . . R R",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . ."))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "._ . . . . . . . ._",
    "k . . . . . . . k",
    ". . i i i i i . .")
add(5, 40, [(GINGER, 2), (ICE, layers(m, "i", "I") - 1)], m, keep=4)
add(6, 32, [(PURPLE, 24), (GREEN, 24)], board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    "._ ._ . . . . . ._ ._",
    ". . .| . . .| . . .",
    ". . .| . . .| . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . m . . . .",
    ". . . . . . . . ."))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "l . . . . . . . l",
    "c c . . . . . c c",
    "c c c . . . c c c",
    "M c c c . c c c M")
add(5, 42, [(CHOC, count(m, "c") - 10), (LOCK, count(m, "l"))], m)
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "G . . . . . . . G",
    "G g . . . . . g G",
    "e G g e e e g G e")
add(5, 38, [(CHERRY, 2, "drop"), (NUT, 1, "drop"), (GRASS, count(m, "gG"))], m)
add(5, 30, [(STREAK, 3), (AREA, 2), (RED, 16)], plain(r5c3="v", r5c7="v", r7c5="a", r9c2="a", r9c8="h"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . i i b i i . .",
    ". . i r . r i . .",
    ". . i i b i i . .",
    ". . . . . . . . .",
    ". . . w . w . . .",
    ". . . . . . . . .")
add(5, 34, [(ICE, layers(m, "i", "I")), (BLUE, 16)], m)
add(6, 30, [(YELLOW, 20), (GREEN, 20)], plain(r6c3="B", r6c7="B", r9c5="lB", r10c2="m"), bomb=26)
m = board(
    "x . . . . . . . x",
    ". . . . . . . . .",
    "T . . . . . . . T",
    "# . . . . . . . #",
    "R . . . . . . . R",
    ". . . . . . . . .",
    ". G . . . . . G .",
    ". G g . . . g G .",
    ". g g . . . g g .")
add(5, 38, [(GRASS, count(m, "gG")), (YELLOW, 18)], m)
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    "._ . . ._ . ._ . . ._",
    "k . . k . k . . k",
    ". i i . . . i i .")
add(5, 42, [(GINGER, 2), (ICE, layers(m, "i", "I") - 1)], m)
add(6, 34, [(GEM, 4), (LOCK, 4), (PURPLE, 18)], plain(r4c5="j", r6c3="l", r6c7="l", r9c3="l", r9c7="l", r7c5="r"))
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . b . . . b . .",
    ". c c . . . c c .",
    ". c i i i i i c .",
    "e M c e e e c M e")
add(5, 44, [(NUT, 1, "drop"), (CHOC, count(m, "c") - 6), (ICE, layers(m, "i", "I") - 3)], m)
m = board(
    "x . . . . . . . x",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . l . . . l . .",
    ". . . . r . . . .",
    ". G g . . . g G .",
    ". g g . w . g g .",
    ". i I i . i I i .",
    "x . . . . . . . x")
add(6, 44, [(ICE, layers(m, "i", "I") - 2), (GRASS, count(m, "gG") - 2), (LOCK, count(m, "l"))], m)
m = board(
    ". . . . . . . . .",
    ". . . . . . . . .",
    "T T . . . . . T T",
    "# # . . . . . # #",
    "R R . . . . . R R",
    ". . . . . . . . .",
    ". . ._ . . . ._ . .",
    ". . k . . . k . .",
    "e e e e e e e e e")
add(5, 48, [(GINGER, 1), (CHERRY, 1, "drop"), (STREAK, 1), (GREEN, 12)], m, keep=7)

# Keep the tuning's level count: the first 55 and the closing five.
LEVELS = L[:55] + L[60:]
for number, level in enumerate(LEVELS, 1):
    level['n'] = number
