#!/usr/bin/env python3
"""The balance lab's summary and page from the runs of scripts/balance.sh.

    balance_page.py RUNS OUT

RUNS holds, per seed S, report_S.json (the game's --report of an --autoplay run), status_S
("EXIT_CODE WALL_SECONDS") and err_S.log. Writes OUT/summary.json and OUT/index.html: tables
and charts (inline SVG) of the attempts, outcomes, battle time, depth, damage by item,
currencies, cards and ultimates per level, and the runs that stalled. The page loads nothing.
"""
import html
import json
import math
import os
import re
import statistics
import sys

# The guns; every other item that deals damage is an upgrade.
GUNS = {"glock", "uzi", "shotgun", "machinegun"}
OUTCOMES = ["victory", "defeat", "no_ammo"]
# What the difficulty curve aims at; shown beside the measured figures.
GOALS = {
    "minHighestLevel": (">=", 12),
    "medianAttemptsPerWonLevel": ("<=", 3),
    "worstLevelMedianAttempts": ("<=", 5),
    "firstAttemptWinShareFromLevel2": ("<=", 0.5),
    "medianUpgradeDamageShareFromLevel3": (">=", 0.2),
    "ultimateByLevel4Share": (">=", 0.5),
}
STALL_CODE = 3


def median(xs):
    return statistics.median(xs) if xs else None


def spread(xs):
    """min, quartiles, median and max of a list (None when empty)."""
    if not xs:
        return None
    s = sorted(xs)
    q = statistics.quantiles(s, n=4, method="inclusive") if len(s) > 1 else [s[0]] * 3
    return {"min": s[0], "q1": q[0], "median": q[1], "q3": q[2], "max": s[-1], "n": len(s),
            "mean": statistics.fmean(s)}


def load_runs(runs):
    seeds = []
    for name in sorted(os.listdir(runs)):
        m = re.fullmatch(r"status_(\d+)", name)
        if not m:
            continue
        seed = int(m.group(1))
        code, secs = open(os.path.join(runs, name)).read().split()[:2]
        report = None
        path = os.path.join(runs, f"report_{seed}.json")
        if os.path.exists(path):
            try:
                with open(path) as f:
                    report = json.load(f)
            except ValueError:
                report = None
        err = ""
        if os.path.exists(os.path.join(runs, f"err_{seed}.log")):
            with open(os.path.join(runs, f"err_{seed}.log"), errors="replace") as f:
                err = f.read()
        seeds.append({"seed": seed, "code": int(code), "wallSeconds": float(secs),
                      "report": report, "err": err})
    seeds.sort(key=lambda s: s["seed"])
    return seeds


def summarize(seeds):
    per_level = {}
    wins = []  # (seed, level, attempts to win)
    runs = []
    stalled = []
    for s in seeds:
        rep = s["report"] or {}
        entries = rep.get("autoplay") or []
        player = rep.get("player") or {}
        stall_line = ""
        for line in s["err"].splitlines():
            if "stalled" in line and line.startswith("anchorfall:"):
                stall_line = line[len("anchorfall:"):].strip()
        run = {"seed": s["seed"], "exit": s["code"], "wallSeconds": s["wallSeconds"],
               "levelsFinished": len(entries), "highestLevel": player.get("level"),
               "victories": sum(e.get("outcome") == "victory" for e in entries),
               "gameSeconds": rep.get("gameSeconds"), "ultimateByLevel4": False}
        if s["code"] == STALL_CODE:
            m = re.search(r"stalled on the (\S+) screen", stall_line)
            stalled.append({"seed": s["seed"], "screen": m.group(1) if m else None,
                            "line": stall_line, "levelsFinished": len(entries)})
        elif s["code"] != 0:
            run["error"] = (s["err"].strip().splitlines() or [""])[-1]
        tries = {}
        for e in entries:
            lv = e["level"]
            tries[lv] = tries.get(lv, 0) + 1
            k = tries[lv]
            L = per_level.setdefault(lv, {"entries": [], "unfinishedSeeds": 0, "seeds": set()})
            L["entries"].append(dict(e, attempt=k, seed=s["seed"]))
            L["seeds"].add(s["seed"])
            if e.get("outcome") == "victory":
                wins.append((s["seed"], lv, k))
                tries[lv] = 0
            if lv <= 4 and e.get("ultimatesHeld", 0) > 0:
                run["ultimateByLevel4"] = True
        # The level a run stopped in without winning it.
        for lv, k in tries.items():
            if k > 0:
                per_level[lv]["unfinishedSeeds"] += 1
        runs.append(run)

    levels = []
    for lv in sorted(per_level):
        L = per_level[lv]
        es = L["entries"]
        won = [a for (_, l, a) in wins if l == lv]
        outcomes = {}
        for e in es:
            row = outcomes.setdefault(str(e["attempt"]), {o: 0 for o in OUTCOMES})
            row[e.get("outcome", "defeat")] = row.get(e.get("outcome", "defeat"), 0) + 1
        weapon, upgrade = {}, {}
        for e in es:
            for k, v in (e.get("weaponDamage") or {}).items():
                weapon[k] = weapon.get(k, 0.0) + v
            for k, v in (e.get("upgradeDamage") or {}).items():
                upgrade[k] = upgrade.get(k, 0.0) + v
        total = sum(weapon.values()) + sum(upgrade.values())
        up = sum(v for k, v in upgrade.items() if k not in GUNS)
        lost = [e for e in es if e.get("outcome") != "victory"]
        levels.append({
            "level": lv,
            "seeds": len(L["seeds"]),
            "attempts": len(es),
            "wins": len(won),
            "unfinishedSeeds": L["unfinishedSeeds"],
            "attemptsToWin": spread(won),
            "attemptsToWinBySeed": {str(s): a for (s, l, a) in wins if l == lv},
            "firstAttemptWins": sum(a == 1 for a in won),
            "outcomesByAttempt": outcomes,
            "battleSeconds": spread([e.get("battleSeconds", 0.0) for e in es]),
            "depthOfLosses": spread([e.get("depth", 0.0) for e in lost]),
            "damage": {"weapons": weapon, "upgrades": upgrade, "total": total},
            "upgradeDamageShare": (up / total) if total > 0 else None,
            "coinsEarned": spread([e.get("coins", 0) for e in es]),
            "coinsHeld": spread([e.get("coinsHeld", 0) for e in es]),
            "gemsEarned": spread([e.get("gems", 0) for e in es]),
            "gemsHeld": spread([e.get("gemsHeld", 0) for e in es]),
            "cardsTaken": spread([e.get("cardsTaken", 0) for e in es]),
            "ultimatesFired": spread([e.get("ultimatesFired", 0) for e in es]),
            "ultimatesHeld": spread([e.get("ultimatesHeld", 0) for e in es]),
        })

    highest = [r["highestLevel"] for r in runs if r["highestLevel"] is not None]
    won_all = [a for (_, _, a) in wins]
    from2 = [a for (_, l, a) in wins if l >= 2]
    shares3 = [L["upgradeDamageShare"] for L in levels
               if L["level"] >= 3 and L["upgradeDamageShare"] is not None]
    level_medians = [L["attemptsToWin"]["median"] for L in levels if L["attemptsToWin"]]
    figures = {
        "seeds": len(runs),
        "levelsPerSeed": max((r["levelsFinished"] for r in runs), default=0),
        "highestLevelBySeed": {str(r["seed"]): r["highestLevel"] for r in runs},
        "minHighestLevel": min(highest) if highest else None,
        "medianHighestLevel": median(highest),
        "medianAttemptsPerWonLevel": median(won_all),
        "medianAttemptsByLevel": {str(L["level"]): L["attemptsToWin"]["median"]
                                  for L in levels if L["attemptsToWin"]},
        "worstLevelMedianAttempts": max(level_medians) if level_medians else None,
        "firstAttemptWinShareFromLevel2": (sum(a == 1 for a in from2) / len(from2)) if from2 else None,
        "upgradeDamageShareByLevel": {str(L["level"]): L["upgradeDamageShare"] for L in levels},
        "medianUpgradeDamageShareFromLevel3": median(shares3),
        "ultimateByLevel4Share": (sum(r["ultimateByLevel4"] for r in runs) / len(runs)) if runs else None,
        "stalledRuns": len(stalled),
        "failedRuns": sum(1 for r in runs if r["exit"] not in (0, STALL_CODE)),
    }
    return {"figures": figures,
            "goals": {k: {"op": op, "value": v} for k, (op, v) in GOALS.items()},
            "levels": levels, "runs": runs, "stalled": stalled}


# ---- charts ------------------------------------------------------------------------------

PALETTE = ["#3b7dd8", "#e0533d", "#f2b134", "#47a66b", "#8e5cc4", "#d9658f", "#4bb3c4",
           "#9a7b4f", "#6f7b8a", "#b8c43d", "#e58a2f", "#2f4f8f"]
COLOURS = {"victory": "#47a66b", "defeat": "#e0533d", "no_ammo": "#f2b134"}
W, H, PAD_L, PAD_R, PAD_T, PAD_B = 740, 300, 56, 16, 30, 42


def esc(x):
    return html.escape(str(x), quote=True)


def fmt(v, digits=2):
    if v is None:
        return "–"
    if isinstance(v, float):
        if abs(v) >= 1e6:
            return f"{v:.3g}"
        text = f"{v:.{digits}f}"
        return text.rstrip("0").rstrip(".") if "." in text else text
    return str(v)


def nice_ceiling(v):
    """The least of 1, 2, 4, 5, 8 or 10 times a power of ten that is at least v, so the four
    grid steps read as round numbers."""
    if v <= 1.0 and v > 0.99:
        return 1.0
    p = 10 ** math.floor(math.log10(v))
    for m in (1, 2, 4, 5, 8, 10):
        if m * p >= v - 1e-9:
            return m * p
    return 10 * p


class Chart:
    """An SVG chart over the levels (x) with a linear y axis."""

    def __init__(self, name, title, levels, ymax, ylabel, percent=False):
        self.name, self.title, self.levels = name, title, levels
        self.ymax = nice_ceiling(ymax) if ymax and ymax > 0 else 1
        self.ylabel, self.percent = ylabel, percent
        self.parts = []
        self.legend = []

    def x(self, i):
        n = max(len(self.levels), 1)
        return PAD_L + (W - PAD_L - PAD_R) * (i + 0.5) / n

    def band(self):
        return (W - PAD_L - PAD_R) / max(len(self.levels), 1)

    def y(self, v):
        return PAD_T + (H - PAD_T - PAD_B) * (1 - min(v, self.ymax) / self.ymax)

    def add(self, svg):
        self.parts.append(svg)

    def svg(self):
        out = [f'<svg class="chart" data-chart="{esc(self.name)}" viewBox="0 0 {W} {H}" '
               f'width="{W}" height="{H}" role="img" aria-label="{esc(self.title)}" '
               f'xmlns="http://www.w3.org/2000/svg">',
               f'<text class="title" x="{PAD_L}" y="18">{esc(self.title)}</text>']
        for k in range(5):
            v = self.ymax * k / 4
            yy = self.y(v)
            label = f"{100 * v:.0f}%" if self.percent else fmt(float(v), 2)
            out.append(f'<line class="grid" x1="{PAD_L}" x2="{W - PAD_R}" y1="{yy:.1f}" y2="{yy:.1f}"/>')
            out.append(f'<text class="tick" x="{PAD_L - 6}" y="{yy + 4:.1f}" text-anchor="end">{label}</text>')
        step = max(1, len(self.levels) // 20)
        for i, lv in enumerate(self.levels):
            if i % step == 0:
                out.append(f'<text class="tick" x="{self.x(i):.1f}" y="{H - PAD_B + 16}" '
                           f'text-anchor="middle">{lv}</text>')
        out.append(f'<text class="axis" x="{(W + PAD_L) / 2:.0f}" y="{H - 6}" text-anchor="middle">level</text>')
        out.append(f'<text class="axis" x="12" y="{(H + PAD_T) / 2:.0f}" text-anchor="middle" '
                   f'transform="rotate(-90 12 {(H + PAD_T) / 2:.0f})">{esc(self.ylabel)}</text>')
        out.extend(self.parts)
        lx = W - PAD_R
        for label, colour in reversed(self.legend):
            w = 14 + 7 * len(label)
            lx -= w
            out.append(f'<rect x="{lx}" y="8" width="10" height="10" fill="{colour}"/>'
                       f'<text class="tick" x="{lx + 13}" y="17">{esc(label)}</text>')
        out.append("</svg>")
        return "\n".join(out)


def spread_chart(name, title, levels, key, ylabel, goal=None):
    """Box (quartiles), whiskers (min-max) and median per level."""
    sp = [L[key] for L in levels]
    top = max([s["max"] for s in sp if s] + [goal or 0, 1])
    c = Chart(name, title, [L["level"] for L in levels], top, ylabel)
    bw = min(24, c.band() * 0.6)
    for i, s in enumerate(sp):
        if not s:
            continue
        x = c.x(i)
        tip = (f"level {levels[i]['level']}: median {fmt(s['median'])}, quartiles {fmt(s['q1'])}–"
               f"{fmt(s['q3'])}, range {fmt(s['min'])}–{fmt(s['max'])}, n {s['n']}")
        c.add(f'<g class="mark"><title>{esc(tip)}</title>'
              f'<line class="whisker" x1="{x:.1f}" x2="{x:.1f}" y1="{c.y(s["min"]):.1f}" y2="{c.y(s["max"]):.1f}"/>'
              f'<rect class="box" x="{x - bw / 2:.1f}" y="{c.y(s["q3"]):.1f}" width="{bw:.1f}" '
              f'height="{max(1.0, c.y(s["q1"]) - c.y(s["q3"])):.1f}"/>'
              f'<line class="median" x1="{x - bw / 2:.1f}" x2="{x + bw / 2:.1f}" '
              f'y1="{c.y(s["median"]):.1f}" y2="{c.y(s["median"]):.1f}"/></g>')
    if goal is not None:
        c.add(f'<line class="goal" x1="{PAD_L}" x2="{W - PAD_R}" y1="{c.y(goal):.1f}" y2="{c.y(goal):.1f}"/>')
        c.legend.append(("goal", "#c03"))
    return c.svg()


def stacked_chart(name, title, levels, rows, keys, colours, ylabel, share=False):
    """rows[i] maps key -> amount; stacked bars, as shares of each bar when `share`."""
    totals = [sum(r.get(k, 0) for k in keys) for r in rows]
    top = 1.0 if share else max(totals + [1]) * 1.05
    c = Chart(name, title, [L["level"] for L in levels], top, ylabel, percent=share)
    bw = min(28, c.band() * 0.75)
    for i, r in enumerate(rows):
        base = 0.0
        x = c.x(i) - bw / 2
        for k in keys:
            v = r.get(k, 0)
            if v <= 0:
                continue
            h = v / totals[i] if share and totals[i] > 0 else v
            y0, y1 = c.y(base), c.y(base + h)
            tip = f"level {levels[i]['level']}: {k} {fmt(v, 0) if not share else fmt(round(v))}"
            if share and totals[i] > 0:
                tip += f" ({100 * v / totals[i]:.0f}%)"
            c.add(f'<rect class="mark" x="{x:.1f}" y="{y1:.1f}" width="{bw:.1f}" '
                  f'height="{max(0.5, y0 - y1):.1f}" fill="{colours[k]}"><title>{esc(tip)}</title></rect>')
            base += h
    c.legend = [(k, colours[k]) for k in keys]
    return c.svg()


def lines_chart(name, title, levels, series, ylabel, percent=False, goal=None):
    """series: [(label, [value or None per level], colour)]."""
    vals = [v for _, vs, _ in series for v in vs if v is not None]
    top = 1.0 if percent else max(vals + [goal or 0, 1]) * 1.1
    c = Chart(name, title, [L["level"] for L in levels], top, ylabel, percent=percent)
    for label, vs, colour in series:
        pts = [(c.x(i), c.y(v), v) for i, v in enumerate(vs) if v is not None]
        if len(pts) > 1:
            c.add(f'<polyline class="line" fill="none" stroke="{colour}" points="'
                  + " ".join(f"{x:.1f},{y:.1f}" for x, y, _ in pts) + '"/>')
        for (x, y, v), lv in zip(pts, [levels[i]["level"] for i, v in enumerate(vs) if v is not None]):
            shown = f"{100 * v:.0f}%" if percent else fmt(v)
            c.add(f'<circle class="mark" cx="{x:.1f}" cy="{y:.1f}" r="3.5" fill="{colour}">'
                  f'<title>{esc(f"level {lv}: {label} {shown}")}</title></circle>')
        c.legend.append((label, colour))
    if goal is not None:
        c.add(f'<line class="goal" x1="{PAD_L}" x2="{W - PAD_R}" y1="{c.y(goal):.1f}" y2="{c.y(goal):.1f}"/>')
        c.legend.append(("goal", "#c03"))
    return c.svg()


def seeds_chart(runs):
    """The highest level each seed reached."""
    n = max(len(runs), 1)
    top = max([r["highestLevel"] or 0 for r in runs] + [GOALS["minHighestLevel"][1], 1]) * 1.1
    c = Chart("highest", "Highest level reached, by seed (the record's level)",
              [r["seed"] for r in runs], top, "level")
    bw = min(28, c.band() * 0.75)
    for i, r in enumerate(runs):
        v = r["highestLevel"] or 0
        colour = "#e0533d" if r["exit"] == STALL_CODE else "#3b7dd8"
        c.add(f'<rect class="mark" x="{c.x(i) - bw / 2:.1f}" y="{c.y(v):.1f}" width="{bw:.1f}" '
              f'height="{max(0.5, c.y(0) - c.y(v)):.1f}" fill="{colour}">'
              f'<title>seed {esc(r["seed"])}: level {esc(v)}</title></rect>')
    g = GOALS["minHighestLevel"][1]
    c.add(f'<line class="goal" x1="{PAD_L}" x2="{W - PAD_R}" y1="{c.y(g):.1f}" y2="{c.y(g):.1f}"/>')
    c.legend = [("run", "#3b7dd8"), ("stalled", "#e0533d"), ("goal", "#c03")]
    svg = c.svg()
    return svg.replace(">level</text>", ">seed</text>", 1) if n else svg


def median_of(L, key):
    s = L[key]
    return s["median"] if s else None


def met(value, goal):
    if value is None:
        return None
    op, target = goal["op"], goal["value"]
    return value >= target if op == ">=" else value <= target


def page(summary):
    f, levels, runs = summary["figures"], summary["levels"], summary["runs"]
    items = sorted({k for L in levels for part in ("weapons", "upgrades")
                    for k in L["damage"][part]},
                   key=lambda k: (k not in GUNS, k))
    colours = {k: PALETTE[i % len(PALETTE)] for i, k in enumerate(items)}
    damage_rows = [dict(L["damage"]["weapons"], **L["damage"]["upgrades"]) for L in levels]
    max_attempt = max([int(a) for L in levels for a in L["outcomesByAttempt"]] + [0])
    outcome_rows = [{o: sum(r[o] for r in L["outcomesByAttempt"].values()) for o in OUTCOMES}
                    for L in levels]
    first_rows = [L["outcomesByAttempt"].get("1", {}) for L in levels]

    charts = [
        ("Attempts to win", spread_chart(
            "attempts", "Attempts to win each level (box: quartiles over seeds, line: median)",
            levels, "attemptsToWin", "attempts", goal=GOALS["worstLevelMedianAttempts"][1])),
        ("Outcomes", stacked_chart(
            "outcomes", "Outcomes of all attempts, per level", levels, outcome_rows, OUTCOMES,
            COLOURS, "attempts")),
        ("First attempts", stacked_chart(
            "first", "Outcome of each seed's first attempt, per level", levels, first_rows,
            OUTCOMES, COLOURS, "seeds")),
        ("Battle time", spread_chart(
            "battle", "Battle time per attempt (seconds of game time)", levels, "battleSeconds",
            "seconds")),
        ("Depth", spread_chart(
            "depth", "Depth reached in lost attempts (0 top, 1 bottom of the level)", levels,
            "depthOfLosses", "depth")),
        ("Damage by item", stacked_chart(
            "damage", "Damage by item, share of each level's total", levels, damage_rows, items,
            colours, "share", share=True)),
        ("Upgrade share", lines_chart(
            "upgrade_share", "Share of damage dealt by upgrades (not guns)", levels,
            [("upgrades", [L["upgradeDamageShare"] for L in levels], "#8e5cc4")], "share",
            percent=True, goal=GOALS["medianUpgradeDamageShareFromLevel3"][1])),
        ("Coins", lines_chart(
            "coins", "Coins per attempt (median): earned, and held as the battle ended", levels,
            [("earned", [median_of(L, "coinsEarned") for L in levels], "#f2b134"),
             ("held", [median_of(L, "coinsHeld") for L in levels], "#9a7b4f")], "coins")),
        ("Gems", lines_chart(
            "gems", "Gems per attempt (median): earned, and held after the attempt", levels,
            [("earned", [median_of(L, "gemsEarned") for L in levels], "#4bb3c4"),
             ("held", [median_of(L, "gemsHeld") for L in levels], "#2f4f8f")], "gems")),
        ("Cards and ultimates", lines_chart(
            "cards", "Cards taken, ultimates held and fired per attempt (mean)", levels,
            [("cards", [mean_of(L, "cards") for L in levels], "#3b7dd8"),
             ("ultimates held", [mean_of(L, "ultimatesHeld") for L in levels], "#e58a2f"),
             ("ultimates fired", [mean_of(L, "ultimatesFired") for L in levels], "#e0533d")],
            "per attempt")),
        ("Highest level", seeds_chart(runs)),
    ]

    def figure_row(label, key, value, shown, goal_text=None):
        goal = summary["goals"].get(key)
        ok = met(value, goal) if goal else None
        mark = "" if ok is None else ('<span class="ok">met</span>' if ok else '<span class="no">not met</span>')
        gtext = goal_text or (f'{goal["op"]} {goal["value"]}' if goal else "")
        return (f'<tr data-figure="{esc(key)}"><th>{esc(label)}</th><td>{shown}</td>'
                f'<td>{esc(gtext)}</td><td>{mark}</td></tr>')

    pct = lambda v: "–" if v is None else f"{100 * v:.0f}%"
    fig_rows = [
        figure_row("Lowest highest level of a seed", "minHighestLevel", f["minHighestLevel"],
                   fmt(f["minHighestLevel"])),
        figure_row("Median highest level", "medianHighestLevel", f["medianHighestLevel"],
                   fmt(f["medianHighestLevel"])),
        figure_row("Median attempts per won level", "medianAttemptsPerWonLevel",
                   f["medianAttemptsPerWonLevel"], fmt(f["medianAttemptsPerWonLevel"])),
        figure_row("Highest median attempts of a level", "worstLevelMedianAttempts",
                   f["worstLevelMedianAttempts"], fmt(f["worstLevelMedianAttempts"])),
        figure_row("Won at the first attempt, from level 2", "firstAttemptWinShareFromLevel2",
                   f["firstAttemptWinShareFromLevel2"], pct(f["firstAttemptWinShareFromLevel2"]),
                   "<= 50%"),
        figure_row("Upgrades' share of damage, median level from 3", "medianUpgradeDamageShareFromLevel3",
                   f["medianUpgradeDamageShareFromLevel3"], pct(f["medianUpgradeDamageShareFromLevel3"]),
                   ">= 20%"),
        figure_row("Seeds with an ultimate by level 4", "ultimateByLevel4Share",
                   f["ultimateByLevel4Share"], pct(f["ultimateByLevel4Share"]), ">= 50%"),
        figure_row("Runs that stalled", "stalledRuns", f["stalledRuns"], fmt(f["stalledRuns"]), "0"),
        figure_row("Runs that failed otherwise", "failedRuns", f["failedRuns"], fmt(f["failedRuns"]), "0"),
    ]

    level_rows = []
    for L in levels:
        a = L["attemptsToWin"]
        level_rows.append(
            f'<tr><td>{L["level"]}</td><td>{L["seeds"]}</td><td>{L["attempts"]}</td><td>{L["wins"]}</td>'
            f'<td>{L["unfinishedSeeds"]}</td>'
            f'<td>{fmt(a["median"]) if a else "–"}</td><td>{fmt(a["min"]) + "–" + fmt(a["max"]) if a else "–"}</td>'
            f'<td>{L["firstAttemptWins"]}</td>'
            f'<td>{fmt(median_of(L, "battleSeconds"), 0)}</td><td>{fmt(median_of(L, "depthOfLosses"))}</td>'
            f'<td>{pct(L["upgradeDamageShare"])}</td>'
            f'<td>{fmt(median_of(L, "coinsEarned"))}</td><td>{fmt(median_of(L, "gemsEarned"))}</td>'
            f'<td>{fmt(mean_of(L, "cards"))}</td><td>{fmt(mean_of(L, "ultimatesHeld"))}</td></tr>')
    run_rows = []
    for r in runs:
        state = "stalled" if r["exit"] == STALL_CODE else ("ok" if r["exit"] == 0 else f'exit {r["exit"]}')
        run_rows.append(
            f'<tr class="{"bad" if r["exit"] else ""}"><td>{r["seed"]}</td><td>{esc(state)}</td>'
            f'<td>{r["levelsFinished"]}</td><td>{r["victories"]}</td><td>{fmt(r["highestLevel"])}</td>'
            f'<td>{"yes" if r["ultimateByLevel4"] else "no"}</td><td>{fmt(r["wallSeconds"], 0)}</td></tr>')
    stall_rows = "".join(
        f'<tr><td>{s["seed"]}</td><td>{esc(s["screen"] or "?")}</td><td>{s["levelsFinished"]}</td>'
        f'<td>{esc(s["line"])}</td></tr>' for s in summary["stalled"]) or \
        '<tr><td colspan="4">none</td></tr>'

    css = """
body{font:14px/1.4 sans-serif;margin:24px;color:#222;background:#fafafa;max-width:1560px}
h1{font-size:22px}h2{font-size:17px;margin-top:28px}
table{border-collapse:collapse;background:#fff;margin:8px 0}
td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}th{text-align:left;background:#f0f0f0}
.ok{color:#187a3c;font-weight:bold}.no{color:#c03;font-weight:bold}tr.bad td{background:#fde8e4}
.charts{display:flex;flex-wrap:wrap;gap:16px}figure{margin:0}
svg.chart{background:#fff;border:1px solid #ccc}
svg .title{font:bold 13px sans-serif}svg .tick{font:11px sans-serif;fill:#555}
svg .axis{font:12px sans-serif;fill:#333}svg .grid{stroke:#e6e6e6}
svg .box{fill:#bcd3f2;stroke:#3b7dd8}svg .whisker{stroke:#3b7dd8}
svg .median{stroke:#123;stroke-width:2.5}svg .goal{stroke:#c03;stroke-dasharray:5 4}
svg .line{stroke-width:2}
"""
    return f"""<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Balance lab</title>
<style>{css}</style></head><body>
<h1>Balance lab: {f["seeds"]} seeds, up to {f["levelsPerSeed"]} finished levels each</h1>
<p>Each seed is one new player's game played by the scripted player. A finished level is one
attempt: a victory, a defeat or running out of ammunition. Attempts to win count every attempt
of a level up to its victory (a revive or a continue starts a new attempt).</p>
<h2>Figures</h2>
<table id="figures"><tr><th>figure</th><th>measured</th><th>goal</th><th></th></tr>{"".join(fig_rows)}</table>
<h2>Charts</h2>
<div class="charts">{"".join(f'<figure>{svg}</figure>' for _, svg in charts)}</div>
<h2>Levels</h2>
<table id="levels"><tr><th>level</th><th>seeds</th><th>attempts</th><th>wins</th><th>unfinished</th>
<th>attempts to win (median)</th><th>range</th><th>won first time</th><th>battle s (median)</th>
<th>depth of losses</th><th>upgrade damage</th><th>coins</th><th>gems</th><th>cards</th><th>ultimates</th></tr>
{"".join(level_rows)}</table>
<h2>Stalled runs</h2>
<table id="stalled"><tr><th>seed</th><th>screen</th><th>levels finished</th><th>line</th></tr>{stall_rows}</table>
<h2>Runs</h2>
<table id="runs"><tr><th>seed</th><th>state</th><th>levels finished</th><th>victories</th>
<th>highest level</th><th>ultimate by level 4</th><th>wall s</th></tr>{"".join(run_rows)}</table>
</body></html>
"""


def mean_of(L, key):
    sp = L[{"cards": "cardsTaken"}.get(key, key)]
    return sp["mean"] if sp else None


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    runs, out = sys.argv[1], sys.argv[2]
    seeds = load_runs(runs)
    if not seeds:
        print(f"balance: no runs in {runs}", file=sys.stderr)
        return 1
    summary = summarize(seeds)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "summary.json"), "w") as f:
        json.dump(summary, f, indent=1)
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(page(summary))
    return 0


if __name__ == "__main__":
    sys.exit(main())
