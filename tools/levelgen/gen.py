#!/usr/bin/env python3
"""Writes the shipped level pairs. Board: 9 columns x 10 rows, row 1 the hidden spawn row.
Moves and star scores come from balance.json where it names the level (tune.py writes it)."""
import json, os, sys

COLS, ROWS = 9, 10
HERE = os.path.dirname(os.path.abspath(__file__))

TOP = "S S S S S S S S S"
PLAIN = ". . . . . . . . ."

def board(*rows, top=TOP):
    rows = list(rows)
    assert len(rows) == ROWS - 1, len(rows)
    return [top] + rows

def plain(**over):
    """A plain 9x9 board with some cells overridden: over maps 'rRcC' -> token."""
    grid = [[ "." for _ in range(COLS)] for _ in range(ROWS - 1)]
    for key, tok in over.items():
        r, c = key[1:].split("c")
        grid[int(r) - 2][int(c) - 1] = tok
    return board(*[" ".join(row) for row in grid])

def cell(tok, bomb, trans_to):
    f = ["0"] * 16
    f[9] = "100z"
    if tok in ("x", "#", "S"):
        f[0] = {"x": "1", "#": "2", "S": "11"}[tok]
        f[9] = "0"
    for ch in tok:
        if ch == "i": f[8] = "1"
        elif ch == "I": f[8] = "2"
        elif ch == "g": f[6] = "1"; f[9] = "0"
        elif ch == "G": f[6] = "2"; f[9] = "0"
        elif ch == "l": f[7] = "1"
        elif ch == "c": f[4] = "1"; f[9] = "0"
        elif ch == "M": f[1] = "1"; f[9] = "0"
        elif ch == "b": f[5] = "1"
        elif ch == "B": f[10] = str(100 + bomb)
        elif ch == "h": f[10] = "1"
        elif ch == "v": f[10] = "2"
        elif ch == "a": f[10] = "3"
        elif ch == "o": f[10] = "4"
        elif ch == "k": f[10] = "5"
        elif ch == "m": f[9] = "1103"
        elif ch == "j": f[9] = "11041"
        elif ch == "r": f[12] = "1"
        elif ch == "w": f[13] = "1"
        elif ch == "e": f[3] = "1"
        elif ch == "_": f[14] = "1"
        elif ch == "|": f[15] = "1"
        elif ch == "R": f[2] = "2"
        elif ch == "T": f[2] = str(trans_to.pop(0))
        elif ch in "123456": f[9] = "100" + ch
        elif ch in ".xS#": pass
        else: raise ValueError(tok)
    while len(f) > 12 and f[-1] == "0":
        f.pop()
    return "-".join(f)

def level_rows(level):
    rows = [r.split() for r in level["map"]]
    receivers = [(ri + 1, ci + 1) for ri, r in enumerate(rows) for ci, t in enumerate(r) if "R" in t]
    trans_to = [c * 100 + r for r, c in receivers]
    out = []
    for ri, r in enumerate(rows):
        assert len(r) == COLS, (level["n"], ri, r)
        cells = []
        for ci, tok in enumerate(r):
            text = cell(tok, level.get("bomb", 0), trans_to)
            link = level.get("links", {}).get((ri + 1, ci + 1))
            if link:
                parts = text.split("-")
                parts[11] = str(link[1] * 100 + link[0])
                text = "-".join(parts)
            cells.append(text)
        out.append("|".join(cells))
    assert not trans_to
    return out

def stars(level):
    if "stars" in level:
        return level["stars"]
    moves = level["moves"]
    # One star stays within reach of a plain three-match on every move.
    weight = 1 + len(level["targets"]) * 0.1
    base = int(moves * 40 * weight / 100) * 100
    return [base, base * 2, int(base * 3.2 / 100) * 100]

def coins(n):
    step = n // 10
    return [20 + 5 * step, 30 + 5 * step, 45 + 5 * step]

def write(level, out):
    n = level["n"]
    data = {"level": level_rows(level), "bubbletypes": level["colours"], "moves": level["moves"],
            "chessbordmovetype": 1 if n % 2 else 2}
    target = {"starscore": stars(level), "coinParameters": coins(n)}
    for slot, t in enumerate(level["targets"], 1):
        entry = {"id": t[0], "count": t[1]}
        if len(t) > 2:
            entry["type"] = t[2]
        target["drop%d" % slot] = entry
    with open(os.path.join(out, "leveldata_%03d.json" % n), "w") as fh:
        fh.write("{\n")
        fh.write('  "bubbletypes": %d,\n  "moves": %d,\n  "chessbordmovetype": %d,\n' %
                 (data["bubbletypes"], data["moves"], data["chessbordmovetype"]))
        fh.write('  "level": [\n')
        fh.write(",\n".join("    " + json.dumps(r) for r in data["level"]))
        fh.write("\n  ]\n}\n")
    with open(os.path.join(out, "leveltarget_%03d.json" % n), "w") as fh:
        fh.write(json.dumps(target, indent=2) + "\n")

def load_levels(balanced=True):
    """The levels of levels.py, with the tuned moves and stars applied."""
    scope = dict(globals())
    exec(open(os.path.join(HERE, "levels.py")).read(), scope)
    levels = scope["LEVELS"]
    path = os.path.join(HERE, "balance.json")
    if balanced and os.path.exists(path):
        tuned = json.load(open(path))
        for level in levels:
            level.update(tuned.get(str(level["n"]), {}))
    return levels


if __name__ == "__main__":
    levels = load_levels()
    for level in levels:
        write(level, sys.argv[1])
    print(len(levels), "levels")
