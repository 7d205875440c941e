#!/usr/bin/env python3
"""Balance report: plays every level over a set of seeds with the hint player of the
simulation mode and prints one table (win rate, moves used, scores against the stars,
length of the ending). Usage:
  balance.py VEMKO [--levels DIR] [--seeds N] [--first A] [--last B] [--jobs J] [--json FILE]
"""
import argparse, json, os, statistics, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor


def play(vemko, levels, level, seed):
    script = {"level": level, "seed": seed, "swaps": "hint", "maxTurns": 500,
              "levelFile": os.path.join(levels, "leveldata_%03d.json" % level),
              "targetFile": os.path.join(levels, "leveltarget_%03d.json" % level)}
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as fh:
        json.dump(script, fh)
    try:
        run = subprocess.run([vemko, "--simulate", fh.name], capture_output=True, text=True)
    finally:
        os.unlink(fh.name)
    lines = [json.loads(x) for x in run.stdout.splitlines() if x.strip()]
    if run.returncode != 0 or not lines:
        return {"seed": seed, "state": "failed", "error": run.stderr.strip()[-300:]}
    end = lines[-1]
    return {"seed": seed, "state": end["state"], "score": end["score"],
            "used": sum(1 for line in lines[1:] if not line["refused"]),
            "seconds": end["seconds"], "bonusSeconds": end["bonusSeconds"]}


def median(values):
    return statistics.median_high(values) if values else None


def stars_of(score, thresholds):
    return sum(1 for t in thresholds if score >= t)


def summary(levels, level, games):
    data = json.load(open(os.path.join(levels, "leveldata_%03d.json" % level)))
    target = json.load(open(os.path.join(levels, "leveltarget_%03d.json" % level)))
    stars = target["starscore"]
    wins = [g for g in games if g["state"] == "won"]
    losses = [g for g in games if g["state"] == "lost"]
    return {"level": level, "colours": data["bubbletypes"], "moves": data["moves"], "stars": stars,
            "games": len(games), "wins": len(wins),
            "failed": [g for g in games if g["state"] not in ("won", "lost")],
            "usedAtWin": median([g["used"] for g in wins]),
            "winScore": median([g["score"] for g in wins]),
            "lossScore": median([g["score"] for g in losses]),
            "winStars": [stars_of(g["score"], stars) for g in wins],
            "lossStars": [stars_of(g["score"], stars) for g in losses],
            "endSeconds": median([g["seconds"] for g in wins]),
            "bonusSeconds": median([g["bonusSeconds"] for g in wins])}


def number(value):
    if value is None:
        return "-"
    return "%d" % value if float(value).is_integer() else "%.1f" % value


def table(rows):
    out = ["| level | colours | moves | wins | moves used at a win | win score | loss score | stars 1/2/3 "
           "| stars at wins | stars at losses | end s | bonus s |",
           "|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        out.append("| %d | %d | %d | %d/%d | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            r["level"], r["colours"], r["moves"], r["wins"], r["games"], number(r["usedAtWin"]),
            number(r["winScore"]), number(r["lossScore"]), "/".join(str(s) for s in r["stars"]),
            "".join(str(s) for s in sorted(r["winStars"])) or "-",
            "".join(str(s) for s in sorted(r["lossStars"])) or "-",
            number(r["endSeconds"]), number(r["bonusSeconds"])))
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("vemko")
    parser.add_argument("--levels", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets", "leveldata"))
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--last", type=int, default=None)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--json", help="also write the figures to this file")
    args = parser.parse_args()
    last = args.last
    if last is None:
        last = max(int(name[10:13]) for name in os.listdir(args.levels) if name.startswith("leveldata_"))
    runs = [(level, seed) for level in range(args.first, last + 1) for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda run: play(args.vemko, args.levels, *run), runs))
    rows = []
    for level in range(args.first, last + 1):
        games = [g for (l, _), g in zip(runs, results) if l == level]
        rows.append(summary(args.levels, level, games))
    print(table(rows))
    failed = [(r["level"], g["seed"], g.get("error", g["state"])) for r in rows for g in r["failed"]]
    for level, seed, why in failed:
        print("level %d seed %d did not end: %s" % (level, seed, why), file=sys.stderr)
    if args.json:
        with open(args.json, "w") as fh:
            json.dump(rows, fh, indent=1)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
