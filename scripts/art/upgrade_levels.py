#!/usr/bin/env python3
"""Writes the in-world looks of the thrown upgrades per level, assets/art/upgrades/<kind>_level1..4.svg.

    scripts/art/upgrade_levels.py [--check]

The grenade, dynamite stick, saw blade and drill drawn in assets/art/world/ get the four level
looks of the item icons (plain; green, blue and gold borders with glow, sparkles and crown), so
a stronger upgrade reads as stronger in the shaft too. --check only reports stale files.
"""
import argparse
import pathlib
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import item_levels  # noqa: E402

ROOT = item_levels.ROOT
WORLD = ROOT / "assets" / "art" / "world"
OUT = ROOT / "assets" / "art" / "upgrades"
# kind (as the items name it) -> world picture
KINDS = {"granade": "grenade", "dynamite": "dynamite", "saw": "saw", "drill": "drill"}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only report stale files")
    a = ap.parse_args()
    OUT.mkdir(exist_ok=True)
    stale = []
    for kind, picture in KINDS.items():
        tree = ET.parse(WORLD / f"{picture}.svg", ET.XMLParser(target=ET.TreeBuilder(insert_comments=True)))
        body = [el for el in tree.getroot()]
        for level in range(1, 5):
            path = OUT / f"{kind}_level{level}.svg"
            text = item_levels.level_svg(kind, body, level).replace(
                "scripts/art/item_levels.py", "scripts/art/upgrade_levels.py").replace(
                f"from {kind}.svg", f"from world/{picture}.svg")
            if path.exists() and path.read_text(encoding="utf-8") == text:
                continue
            stale.append(path)
            if not a.check:
                path.write_text(text, encoding="utf-8")
    for path in stale:
        print(("stale: " if a.check else "wrote: ") + str(path.relative_to(ROOT)))
    return 1 if a.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
