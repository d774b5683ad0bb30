#!/usr/bin/env python3
"""Writes the per-level item icons, assets/art/items/<id>_level1.svg .. _level4.svg.

    scripts/art/item_levels.py [--check]

Every item that merges gets four looks built from its one hand-drawn icon, in the colours of
frame_level1..4.svg, so a merged item reads as stronger at a glance:
  1  the icon as drawn;
  2  a green sticker border around the icon's silhouette;
  3  a blue border, a light blue glow band outside it and two sparkles;
  4  a gold border, a pale gold glow band and a crown.
The borders follow the icon's own shapes: each shape is drawn again, widened by a fixed amount
and filled with one colour, under the icon. Space items open cells instead of merging and keep
their single icon. The output is a pure function of the base icons; --check only reports
whether the files on disk are current (exit 1 when not).
"""
import argparse
import copy
import json
import math
import pathlib
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)

ROOT = pathlib.Path(__file__).resolve().parents[2]
ITEMS = ROOT / "assets" / "art" / "items"
CONTENT = ROOT / "assets" / "content" / "items"

OUTLINE = "#2a1d33"
SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}

# level -> (border colour, glow colour or None, icon scale). The icon shrinks so that border and
# glow stay inside the 256 box; level 1 keeps the icon at full size.
LEVELS = {
    2: ("#62c94e", None, 0.84),
    3: ("#47a7f5", "#9fd3fb", 0.76),
    4: ("#ffc83d", "#ffe68a", 0.76),
}
BORDER = 11   # coloured band beyond the icon's own outline, icon units
RIM = 8       # dark outline around that band
GLOW = 14     # glow band outside the dark outline


def tag(el):
    return el.tag.split("}")[-1]


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def silhouette(body, colour, grow):
    """The icon's shapes widened by `grow` on every side, all in one flat colour."""
    out = []
    for el in body:
        el = copy.deepcopy(el)
        if isinstance(el.tag, str):
            _paint(el, colour, grow, {"fill": "#000", "stroke": "none", "stroke-width": "1"})
            out.append(el)
    return out


def _paint(el, colour, grow, inherited):
    if not isinstance(el.tag, str):
        return
    state = dict(inherited)
    for key in ("fill", "stroke", "stroke-width"):
        if key in el.attrib:
            state[key] = el.attrib[key]
    for key in ("stroke-dasharray", "stroke-opacity", "fill-opacity", "opacity"):
        el.attrib.pop(key, None)
    if tag(el) in SHAPES:
        width = float(state["stroke-width"]) if state["stroke"] != "none" else 0.0
        el.set("fill", "none" if state["fill"] == "none" else colour)
        el.set("stroke", colour)
        el.set("stroke-width", fmt(width + 2 * grow))
        el.set("stroke-linejoin", "round")
        el.set("stroke-linecap", "round")
    else:
        for key in ("fill", "stroke", "stroke-width"):
            el.attrib.pop(key, None)
    # comments inside the copies would only repeat the icon's own
    for child in list(el):
        if not isinstance(child.tag, str):
            el.remove(child)
    for child in el:
        _paint(child, colour, grow, state)


def star4(cx, cy, r, inner=0.38):
    """A four-pointed sparkle."""
    pts = []
    for k in range(8):
        a = math.pi / 4 * k - math.pi / 2
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{fmt(cx + rr * math.cos(a))} {fmt(cy + rr * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def crown(x, y, size, angle):
    """A small gold crown with its base centred at (x, y), tilted by `angle` degrees."""
    s = size / 100
    return (
        f'  <g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)}) scale({fmt(s)})" '
        f'stroke="{OUTLINE}" stroke-linejoin="round" stroke-linecap="round">\n'
        f'    <path d="M-46 0 L-54 -62 L-24 -34 L0 -72 L24 -34 L54 -62 L46 0 Z" fill="#ffc83d" stroke-width="12"/>\n'
        f'    <rect x="-50" y="-6" width="100" height="24" rx="8" fill="#e0921f" stroke-width="12"/>\n'
        f'    <circle cx="0" cy="6" r="7" fill="#e84a3f" stroke-width="6"/>\n'
        f'    <path d="M-38 -14 L-42 -44" stroke="#ffe68a" stroke-width="10"/>\n'
        f'    <circle cx="-54" cy="-66" r="10" fill="#fff8ec" stroke-width="8"/>\n'
        f'    <circle cx="0" cy="-76" r="10" fill="#fff8ec" stroke-width="8"/>\n'
        f'    <circle cx="54" cy="-66" r="10" fill="#fff8ec" stroke-width="8"/>\n'
        f'  </g>\n')


def serialize(elements, indent):
    text = ""
    for el in elements:
        ET.indent(el, space="  ", level=0)
        el.tail = None
        s = ET.tostring(el, encoding="unicode").replace(f' xmlns="{SVG_NS}"', "").replace(" />", "/>")
        text += "".join(indent + line + "\n" for line in s.splitlines())
    return text


def level_svg(item, body, level):
    head = f'<svg xmlns="{SVG_NS}" viewBox="0 0 256 256" width="256" height="256">\n'
    note = f"  <!-- {item} at level {level}, made by scripts/art/item_levels.py from {item}.svg -->\n"
    if level == 1:
        return head + note + serialize(body, "  ") + "</svg>\n"
    colour, glow, scale = LEVELS[level]
    out = head + note
    out += f'  <g transform="translate(128 128) scale({fmt(scale)}) translate(-128 -128)">\n'
    if glow:
        out += serialize(silhouette(body, glow, BORDER + RIM + GLOW), "    ")
    out += serialize(silhouette(body, OUTLINE, BORDER + RIM), "    ")
    out += serialize(silhouette(body, colour, BORDER), "    ")
    out += serialize(body, "    ")
    out += "  </g>\n"
    if level == 3:
        for cx, cy, r in ((218, 42, 34), (38, 212, 24)):
            out += (f'  <path d="{star4(cx, cy, r)}" fill="#fff8ec" stroke="{OUTLINE}" '
                    f'stroke-width="6" stroke-linejoin="round"/>\n')
    if level == 4:
        out += crown(80, 86, 88, -16)
    return out + "</svg>\n"


def merging_items():
    """Item ids that have levels: every content record that is not a space item."""
    ids = []
    for path in sorted(CONTENT.glob("*.json")):
        record = json.loads(path.read_text(encoding="utf-8"))
        if not record.get("isSpace", False):
            ids.append(record["itemID"])
    return ids


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only report stale files")
    a = ap.parse_args()
    stale = []
    for item in merging_items():
        tree = ET.parse(ITEMS / f"{item}.svg", ET.XMLParser(target=ET.TreeBuilder(insert_comments=True)))
        body = [el for el in tree.getroot()]
        for level in range(1, 5):
            path = ITEMS / f"{item}_level{level}.svg"
            text = level_svg(item, body, level)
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
