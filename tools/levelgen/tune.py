#!/usr/bin/env python3
"""Tunes each level's moves and star scores from the hint player's games and writes them to
balance.json, which gen.py applies. Usage: tune.py VEMKO [--seeds N] [--first A] [--last B]

A level's moves come from the moves the hint player needs to win it in each seed (the game
plays the same whatever the budget until the moves run out): the budget wins the share of
seeds its place on the curve asks for. Its stars then come from the scores of those wins.
"""
import argparse, json, math, os, statistics, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance
import gen

ROOMY_BUDGET = 150
# A level asks for a real game, and never for one that outlasts a player's patience.
SHORTEST_BUDGET = 12
LONGEST_BUDGET = 50
SCORE_BUBBLE = 20


def win_share(n):
    """The curve: the first ten levels are won in nine seeds of ten, then it falls to one in two."""
    if n <= 10:
        return 0.9
    return 0.8 - 0.3 * (n - 11) / 49


def spare(n):
    """Moves over the hint player's need: the first levels forgive a worse game."""
    return 2 if n <= 10 else 1


def games(vemko, levels, seeds, jobs):
    folder = tempfile.mkdtemp()
    for level in levels:
        gen.write(level, folder)
    runs = [(level["n"], seed) for level in levels for seed in range(1, seeds + 1)]
    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda run: balance.play(vemko, folder, *run), runs))
    by_level = {}
    for (n, _), game in zip(runs, results):
        by_level.setdefault(n, []).append(game)
    return by_level


def budget(n, played):
    """None when the hint player wins too few seeds to tune on."""
    wins = sorted(g["used"] for g in played if g["state"] == "won")
    if len(wins) < 0.3 * len(played):
        return None
    needs = wins + [math.inf] * (len(played) - len(wins))
    need = needs[math.ceil(win_share(n) * len(needs)) - 1]
    # A long tail of unlucky seeds must not hand every game a pile of spare moves: those turn
    # into a long bonus phase at the end.
    cap = min(math.ceil(1.5 * statistics.median(wins)), LONGEST_BUDGET)
    return max(min(need, cap, wins[-1]) + spare(n), SHORTEST_BUDGET)


def round_down(value):
    return max(100, int(value) // 100 * 100)


def stars(level, played):
    scores = sorted(g["score"] for g in played if g["state"] == "won")
    plain = 3 * SCORE_BUBBLE * level["moves"]
    one = min(round_down(0.9 * scores[0]), round_down(plain))
    three = round_down(1.2 * scores[(3 * len(scores)) // 4])
    two = round_down(statistics.median(scores))
    two = min(max(two, one + 100), three - 100)
    return [one, two, three]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("vemko")
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--last", type=int, default=None)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    levels = [l for l in gen.load_levels(balanced=False)
              if l["n"] >= args.first and (args.last is None or l["n"] <= args.last)]
    for level in levels:
        level["moves"] = ROOMY_BUDGET
    roomy = games(args.vemko, levels, args.seeds, args.jobs)
    too_hard = []
    for level in levels:
        needs = sorted(g["used"] if g["state"] == "won" else math.inf for g in roomy[level["n"]])
        print("level %d needs %s" % (level["n"], " ".join("-" if n == math.inf else str(n) for n in needs)))
        level["moves"] = budget(level["n"], roomy[level["n"]])
        if level["moves"] is None:
            too_hard.append(level["n"])
    levels = [l for l in levels if l["moves"] is not None]
    tuned_games = games(args.vemko, levels, args.seeds, args.jobs)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "balance.json")
    tuned = json.load(open(path)) if os.path.exists(path) else {}
    for level in levels:
        tuned[str(level["n"])] = {"moves": level["moves"], "stars": stars(level, tuned_games[level["n"]])}
    with open(path, "w") as fh:
        json.dump(dict(sorted(tuned.items(), key=lambda kv: int(kv[0]))), fh, indent=1)
        fh.write("\n")
    for n in too_hard:
        print("level %d: the hint player wins too few seeds even with %d moves" % (n, ROOMY_BUDGET), file=sys.stderr)
    return 1 if too_hard else 0


if __name__ == "__main__":
    sys.exit(main())
