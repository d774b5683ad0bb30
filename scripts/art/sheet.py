#!/usr/bin/env python3
"""Lays SVG files out on one contact sheet, to look at many pictures side by side.

    scripts/art/sheet.py OUT.svg --size 80 --columns 4 [--bg '#8a5226'] FILE.svg ...
    rsvg-convert OUT.svg -o OUT.png

Each picture is nested as an <svg> element and drawn into a size x size box (kept at its
own aspect ratio). A file name of '-' leaves a gap, to start a new group in the row.
"""
import argparse
import re
import sys


def inner(path):
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"<\?xml[^>]*\?>", "", text)
    m = re.search(r"<svg\b([^>]*)>(.*)</svg>", text, re.S)
    if not m:
        sys.exit(f"{path}: no <svg> element")
    vb = re.search(r'viewBox="([^"]+)"', m.group(1))
    return (vb.group(1) if vb else "0 0 256 256"), m.group(2)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("files", nargs="+")
    ap.add_argument("--size", type=int, default=80)
    ap.add_argument("--columns", type=int, default=4)
    ap.add_argument("--gap", type=int, default=8)
    ap.add_argument("--bg", default="#8a5226")
    a = ap.parse_args()
    step = a.size + a.gap
    rows = (len(a.files) + a.columns - 1) // a.columns
    w, h = a.columns * step + a.gap, rows * step + a.gap
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">',
           f'<rect width="{w}" height="{h}" fill="{a.bg}"/>']
    for n, path in enumerate(a.files):
        if path == "-":
            continue
        x, y = a.gap + (n % a.columns) * step, a.gap + (n // a.columns) * step
        vb, body = inner(path)
        out.append(f'<svg x="{x}" y="{y}" width="{a.size}" height="{a.size}" viewBox="{vb}">{body}</svg>')
    out.append("</svg>")
    open(a.out, "w", encoding="utf-8").write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
