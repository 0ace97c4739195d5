#!/usr/bin/env python3
"""Builds a .skeleton.json from SVG part images and a short parts description.

    python3 tools/skeleton-from-svg.py content/Resources/Characters/Sample/Sample.parts.json
    python3 tools/skeleton-from-svg.py DESCRIPTION.json --check   # exit 1 when the output is stale

The description (JSON):
  name           the skeleton's name; the output is <name>.skeleton.json next to the description
  pixelsPerUnit  skeleton units (image pixels) per world unit, 100 if left out
  parts          back to front; each part is one bone, one slot and one region attachment:
      name       the bone, slot and attachment name
      image      the SVG, relative to the description
      parent     another part (listed anywhere); left out: the root bone
      at         [x, y] where the part's pivot sits in character space (pixels, y up, feet at 0)
      pivot      [x, y] the pivot inside the image (pixels from its top-left, y down)
      rotation   the bone's setup rotation in degrees (counter-clockwise), 0 if left out
      attachments  optional: {other name: image}, more attachments of the part's slot that
                 code can show in place of the part's own (same pivot)
  skins          optional: skin name -> {part name: other image}; the attachment keeps the
                 part's name, so putting the skin on swaps the image
  animations     name -> one of
      {"kind": "bob", "bone", "amount", "period"}   up and down by amount pixels, eased
      {"kind": "wave", "bone", "angle", "waggle", "period", "repeats", "raise", "event"}
                 raise by angle over `raise` s, waggle +-waggle `repeats` times (one period
                 each), lower again; the event (optional) fires at each outward waggle
Standard library only.
"""
import argparse
import json
import os
import re
import sys

EASE = [0.42, 0.0, 0.58, 1.0]


def fail(message):
    sys.stderr.write("skeleton-from-svg: " + message + "\n")
    sys.exit(2)


def svg_size(path):
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read(4096)
    except OSError as e:
        fail(f"{path}: {e.strerror}")
    tag = re.search(r"<svg\b[^>]*>", text, re.S)
    if not tag:
        fail(f"{path}: no <svg> element")
    tag = tag.group(0)

    def attribute(name):
        m = re.search(r'\b' + name + r'\s*=\s*"([^"]*)"', tag)
        return m.group(1) if m else None

    width, height = attribute("width"), attribute("height")
    number = re.compile(r"^\s*([0-9.]+)\s*(px)?\s*$")
    if width and height and number.match(width) and number.match(height):
        return float(number.match(width).group(1)), float(number.match(height).group(1))
    box = attribute("viewBox")
    if box:
        values = [float(v) for v in re.split(r"[\s,]+", box.strip())]
        if len(values) == 4:
            return values[2], values[3]
    fail(f"{path}: no width/height or viewBox")


def rounded(value):
    value = round(value, 4)
    return int(value) if value == int(value) else value


def region(image, folder, pivot):
    width, height = svg_size(os.path.join(folder, image))
    # The region is centred on the image's middle, placed relative to the pivot (y up).
    return {"type": "region", "image": image, "x": rounded(width / 2 - pivot[0]),
            "y": rounded(pivot[1] - height / 2), "width": rounded(width), "height": rounded(height)}


def bob(desc):
    period, amount = float(desc["period"]), float(desc["amount"])
    keys = [{"time": 0, "x": 0, "y": 0, "curve": EASE},
            {"time": rounded(period / 2), "x": 0, "y": rounded(amount), "curve": EASE},
            {"time": rounded(period), "x": 0, "y": 0}]
    return {"bones": {desc["bone"]: {"translate": keys}}}


def wave(desc):
    angle, waggle = float(desc["angle"]), float(desc.get("waggle", 15))
    period, repeats = float(desc["period"]), int(desc.get("repeats", 2))
    raise_time = float(desc.get("raise", 0.25))
    keys = [{"time": 0, "angle": 0, "curve": EASE}, {"time": rounded(raise_time), "angle": rounded(angle), "curve": EASE}]
    events = []
    t = raise_time
    for _ in range(repeats):
        for offset in (waggle, -waggle):
            t += period / 2
            keys.append({"time": rounded(t), "angle": rounded(angle + offset), "curve": EASE})
            if offset > 0 and desc.get("event"):
                events.append({"time": rounded(t), "name": desc["event"]})
    t += period / 4
    keys.append({"time": rounded(t), "angle": rounded(angle), "curve": EASE})
    t += raise_time
    keys.append({"time": rounded(t), "angle": 0})
    animation = {"bones": {desc["bone"]: {"rotate": keys}}}
    if events:
        animation["events"] = events
    return animation


def build(description_path):
    folder = os.path.dirname(os.path.abspath(description_path))
    try:
        with open(description_path, encoding="utf-8") as f:
            desc = json.load(f)
    except (OSError, ValueError) as e:
        fail(f"{description_path}: {e}")
    parts = desc.get("parts") or fail("no parts")
    by_name = {p["name"]: p for p in parts}
    for p in parts:
        if p.get("parent") and p["parent"] not in by_name:
            fail(f"part {p['name']}: no parent part {p['parent']}")

    bones, placed = [{"name": "root"}], set()

    def place(part, chain=()):
        if part["name"] in placed:
            return
        if part["name"] in chain:
            fail(f"part {part['name']}: parents go round in a circle")
        parent = by_name.get(part.get("parent"))
        if parent:
            place(parent, chain + (part["name"],))
        origin = parent["at"] if parent else [0, 0]
        bone = {"name": part["name"], "parent": parent["name"] if parent else "root",
                "x": rounded(part["at"][0] - origin[0]), "y": rounded(part["at"][1] - origin[1])}
        if part.get("rotation"):
            bone["rotation"] = rounded(part["rotation"])
        bones.append(bone)
        placed.add(part["name"])

    for p in parts:
        place(p)

    slots, default = [], {}
    for p in parts:
        slots.append({"name": p["name"], "bone": p["name"], "attachment": p["name"]})
        default[p["name"]] = {p["name"]: region(p["image"], folder, p["pivot"])}
        for other, image in (p.get("attachments") or {}).items():
            default[p["name"]][other] = region(image, folder, p["pivot"])
    skins = {"default": default}
    for skin_name, images in (desc.get("skins") or {}).items():
        skin = {}
        for part_name, image in images.items():
            if part_name not in by_name:
                fail(f"skin {skin_name}: no part {part_name}")
            skin[part_name] = {part_name: region(image, folder, by_name[part_name]["pivot"])}
        skins[skin_name] = skin

    animations, events = {}, {}
    makers = {"bob": bob, "wave": wave}
    for name, a in (desc.get("animations") or {}).items():
        if a.get("kind") not in makers:
            fail(f"animation {name}: kind is bob or wave")
        if a.get("bone") not in by_name:
            fail(f"animation {name}: no part {a.get('bone')}")
        animations[name] = makers[a["kind"]](a)
        for e in animations[name].get("events", []):
            events[e["name"]] = {}

    skeleton = {"name": desc.get("name", "Skeleton"), "pixelsPerUnit": desc.get("pixelsPerUnit", 100),
                "bones": bones, "slots": slots, "skins": skins}
    if events:
        skeleton["events"] = events
    skeleton["animations"] = animations
    out = os.path.join(folder, skeleton["name"] + ".skeleton.json")
    return out, json.dumps(skeleton, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description="SVG parts + description -> .skeleton.json")
    parser.add_argument("description")
    parser.add_argument("-o", "--output", help="where to write (default: <name>.skeleton.json beside the description)")
    parser.add_argument("--check", action="store_true", help="only compare with the existing output")
    args = parser.parse_args()
    out, text = build(args.description)
    out = args.output or out
    if args.check:
        try:
            with open(out, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            sys.stderr.write(f"skeleton-from-svg: {out} is not what {args.description} makes; run the tool\n")
        return 0 if same else 1
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
