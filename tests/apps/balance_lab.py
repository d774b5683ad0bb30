#!/usr/bin/env python3
"""The balance lab's page on a fixture of three runs (tests/apps/balance: one stalled).

    balance_lab.py figures PAGE_SCRIPT FIXTURE WORK   the summary's figures are right
    balance_lab.py render PAGE_SCRIPT FIXTURE WORK    headless Chromium shows every chart

`render` exits 77 (skipped) when no chromium is installed.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
CHARTS = ["attempts", "outcomes", "first", "battle", "depth", "damage", "upgrade_share",
          "coins", "gems", "cards", "highest"]


def build(script, fixture, work):
    out = os.path.join(work, "lab")
    shutil.rmtree(out, ignore_errors=True)
    subprocess.run([sys.executable, script, fixture, out], check=True)
    return out


def figures(script, fixture, work):
    out = build(script, fixture, work)
    summary = json.load(open(os.path.join(out, "summary.json")))
    f = summary["figures"]
    # Worked out by hand from the fixture's entries.
    expected = {
        "seeds": 3,
        "minHighestLevel": 1,
        "medianHighestLevel": 3,
        "medianAttemptsPerWonLevel": 1.5,
        "worstLevelMedianAttempts": 2,
        "firstAttemptWinShareFromLevel2": 2 / 3,
        # level 3: saw 100 + axe 100 of 650 (a gun's 50 in the upgrades' tally is a gun's);
        # level 4: grenade 300 of 400.
        "medianUpgradeDamageShareFromLevel3": (200 / 650 + 300 / 400) / 2,
        "ultimateByLevel4Share": 1 / 3,
        "stalledRuns": 1,
        "failedRuns": 0,
    }
    bad = []
    for key, want in expected.items():
        got = f.get(key)
        if got is None or abs(got - want) > 1e-9:
            bad.append(f"{key}: {got}, expected {want}")
    if f["medianAttemptsByLevel"] != {"0": 2, "1": 2, "2": 1.5, "3": 1}:
        bad.append(f"medianAttemptsByLevel: {f['medianAttemptsByLevel']}")
    if f["highestLevelBySeed"] != {"1": 4, "2": 3, "3": 1}:
        bad.append(f"highestLevelBySeed: {f['highestLevelBySeed']}")
    levels = {L["level"]: L for L in summary["levels"]}
    # Level 1: seed 1 won at once, seed 2 lost twice then won, seed 3 stopped in it.
    l1 = levels[1]
    if (l1["attempts"], l1["wins"], l1["unfinishedSeeds"]) != (5, 2, 1):
        bad.append(f"level 1: {l1['attempts']} attempts, {l1['wins']} wins, "
                   f"{l1['unfinishedSeeds']} unfinished")
    if l1["outcomesByAttempt"].get("1") != {"victory": 1, "defeat": 1, "no_ammo": 1}:
        bad.append(f"level 1's first attempts: {l1['outcomesByAttempt'].get('1')}")
    stalled = summary["stalled"]
    if len(stalled) != 1 or stalled[0]["seed"] != 3 or stalled[0]["screen"] != "defeat":
        bad.append(f"stalled: {stalled}")
    for line in bad:
        print("wrong:", line)
    return 1 if bad else 0


def render(script, fixture, work):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        print("no chromium: skipped")
        return SKIP
    out = build(script, fixture, work)
    page = "file://" + os.path.abspath(os.path.join(out, "index.html"))
    html = open(os.path.join(out, "index.html")).read()
    if re.search(r"(src|href)\s*=\s*[\"']?(https?:)?//", html):
        print("the page refers to something on the network")
        return 1
    with tempfile.TemporaryDirectory() as profile:
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        dom = subprocess.run([browser, *flags, "--dump-dom", page], capture_output=True,
                             text=True, timeout=120)
        shot = os.path.join(out, "page.png")
        subprocess.run([browser, *flags, "--window-size=1600,1200", f"--screenshot={shot}", page],
                       capture_output=True, timeout=120)
    if dom.returncode != 0 or "<svg" not in dom.stdout:
        print("chromium showed no page:", dom.returncode, dom.stderr[-2000:])
        return 1
    bad = []
    for name in CHARTS:
        m = re.search(r'<svg[^>]*data-chart="%s"[^>]*>(.*?)</svg>' % name, dom.stdout, re.S)
        if not m:
            bad.append(f"no chart '{name}'")
        elif 'class="mark' not in m.group(1):
            bad.append(f"chart '{name}' shows no data")
    if not re.search(r'<table id="stalled">.*?<td>3</td><td>defeat</td>', dom.stdout, re.S):
        bad.append("the stalled run is not listed")
    if not os.path.exists(shot) or os.path.getsize(shot) < 20000:
        bad.append("no screenshot of the page")
    for line in bad:
        print("wrong:", line)
    return 1 if bad else 0


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] not in ("figures", "render"):
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    mode, script, fixture, work = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    sys.exit(figures(script, fixture, work) if mode == "figures" else render(script, fixture, work))
