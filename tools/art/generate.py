#!/usr/bin/env python3
"""Writes every picture and content table of the game into assets/.

    python3 tools/art/generate.py [ASSETS_DIR]

The output is deterministic: running it twice gives the same files. The
sprite folder is rebuilt from scratch, so a removed item leaves no file behind.
The sound table is written by tools/sounds/synth.py.
"""

import json
import os
import shutil
import sys

import accessories
import backgrounds
import body
import book
import colours
import face
import hair
import legwear
import outer
import show_art
import studio
import tables
import tops
import ui
from svgkit import Shape, bbox, crop_rect, ellipse, fill, svg_text

ICON = 160                      # icon pictures are 160 x 160
ICON_STROKE_PX = 2.2            # outline width wanted on an icon, in pixels
ICON_TONE = tables.SKIN_TONES[1]


def multiply(a, b):
    ra = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    rb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(x * y // 255 for x, y in zip(ra, rb))


def tinted(shapes, tone):
    """Body shapes as the game shows them: multiplied by the skin tone."""
    return [Shape(s.path, multiply(s.fill, tone) if s.fill else None, multiply(s.stroke, tone) if s.stroke else None,
                  s.width, s.opacity, s.evenodd, s.cap) for s in shapes]


class Writer:
    def __init__(self, root):
        self.root = root
        self.pictures = {}   # what shared_picture wrote, by its text

    def svg(self, rel, shapes, view, size=None, width_scale=1.0):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="\n") as f:
            f.write(svg_text(shapes, view, size, width_scale))
        return rel

    def picture(self, rel, shapes):
        """Doll-frame picture cropped tight; returns its table entry."""
        rect = crop_rect(shapes)
        self.svg(rel, shapes, rect)
        return {"file": rel, "rect": rect}

    def known_picture(self, shapes, entry):
        """Marks `entry` as the picture of `shapes`, for shared_picture."""
        self.pictures[svg_text(shapes, crop_rect(shapes))] = entry

    def shared_picture(self, rel, shapes):
        """Like picture, but a picture drawn before (or marked known) is not
        written again: its entry is returned."""
        text = svg_text(shapes, crop_rect(shapes))
        if text not in self.pictures:
            self.pictures[text] = self.picture(rel, shapes)
        return self.pictures[text]

    def icon(self, rel, shapes, view):
        s = ICON / view[2]
        width_scale = max(1.0, ICON_STROKE_PX / (6.0 * s))
        return self.svg(rel, shapes, view, (ICON, ICON), width_scale)

    def json(self, rel, data):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="\n") as f:
            json.dump(data, f, indent=2)
            f.write("\n")


def square_view(shapes, margin=0.12, min_size=0.0):
    x, y, w, h = crop_rect(shapes, 0)
    side = max(w, h, min_size) * (1 + 2 * margin)
    return [round(x + w / 2 - side / 2, 1), round(y + h / 2 - side / 2, 1), round(side, 1), round(side, 1)]


def backdrop(view):
    x, y, w, h = view
    return [fill(ellipse(x + w / 2, y + h / 2, w * 0.47, h * 0.47), tables.ICON_BACKDROP)]


# ---------------------------------------------------------------- catalogue

def all_items():
    out = {}
    for module in (face, hair, tops, legwear, outer, accessories, backgrounds):
        out.update(module.items())
    out["skin"] = [{"colour": c, "name": "tone %d" % (i + 1)} for i, c in enumerate(tables.SKIN_TONES)]
    return out


def icon_shapes(category, item, items, head):
    """What an item's icon shows, and the view that frames it."""
    eyes0 = items["eyes"][0]["picture"]
    mouth0 = items["mouth"][0]["picture"]
    hair0 = items["hair"][0]["picture"]
    face_view = [170.0, 190.0, 460.0, 460.0]
    if category == "skin":
        return tinted(head, item["colour"]) + eyes0 + mouth0 + hair0, [105.0, 30.0, 590.0, 590.0]
    toned = tinted(head, ICON_TONE)
    pic = item["picture"]
    if category == "blushon":
        return toned + eyes0 + mouth0 + hair0 + pic, face_view
    if category == "eyes":
        return toned + mouth0 + hair0 + pic, face_view
    if category == "glasses":
        return toned + eyes0 + mouth0 + hair0 + pic, face_view
    if category == "mouth":  # the whole face, so that a lipstick reads as one
        return toned + eyes0 + hair0 + pic, face_view
    if category == "hair":
        return toned + eyes0 + mouth0 + pic, square_view(pic + head, 0.04)
    if category == "hairband":
        return toned + eyes0 + mouth0 + hair0 + pic, square_view(pic + head, 0.04)
    if category == "bg":
        return pic, [0.0, 560.0, 1080.0, 1080.0]
    shapes = list(item.get("icon", pic))
    for part in item.get("sleeves", []) + item.get("legs", []):
        if part:
            shapes += part
    if category == "pant":
        shapes = [s for leg in item["legs"] if leg for s in leg] + pic
    view = square_view(shapes, 0.1, 260.0)
    return backdrop(view) + shapes, view


# The themes of each garment, accessory and room, by category, from the art
# modules (the face categories carry none).
THEMED = {"hair": hair.STYLE_THEMES, "frock": tops.FROCK_THEMES, "shirt": tops.SHIRT_THEMES,
          "pant": legwear.PANT_THEMES, "coat": outer.COAT_THEMES, "socks": legwear.SOCK_THEMES,
          "shoes": legwear.SHOE_THEMES, "bag": accessories.BAG_THEMES, "glasses": accessories.GLASSES_THEMES,
          "hairband": hair.BAND_THEMES, "puppet": accessories.PUPPET_THEMES, "wings": accessories.WING_THEMES,
          "tail": accessories.TAIL_THEMES, "bg": backgrounds.SCENE_THEMES}


def check_themes(items):
    """Every item of a themed category has known themes, and no theme is
    written for an item that is not there."""
    for category in tables.CATEGORIES:
        names = [item["name"] for item in items[category]]
        themed = THEMED.get(category, {})
        if (category in tables.FACE_CATEGORIES) == (category in THEMED):
            raise SystemExit("%s: face categories carry no themes, every other one does" % category)
        for name in names:
            if category in THEMED and not themed.get(name):
                raise SystemExit("%s %r has no theme" % (category, name))
            unknown = [t for t in themed.get(name, []) if t not in tables.THEMES]
            if unknown:
                raise SystemExit("%s %r: unknown themes %s" % (category, name, unknown))
        stray = sorted(set(themed) - set(names))
        if stray:
            raise SystemExit("%s: themes written for no item: %s" % (category, stray))


def part_name(category, index, suffix=""):
    return "sprites/%s/%s_%02d%s.svg" % (category, category, index, suffix)


SLEEVE_SUFFIX = ["_right_upper", "_left_upper", "_right_lower", "_left_lower"]
LEG_SUFFIX = ["_right_leg", "_left_leg"]
COAT_SLEEVE_SUFFIX = ["_right_sleeve", "_left_sleeve"]


def item_colours(category, index, item, faults):
    """An item's colour roles over all its pictures; its faults are added to `faults`."""
    shapes = list(item["picture"])
    for part in item.get("sleeves", []) + item.get("legs", []):
        shapes += part or []
    roles = colours.roles(shapes, tables.PALETTE)
    faults += colours.check("%s %d" % (category, index), shapes, roles, tables.PALETTE)
    return roles


def write_faces(w, categories):
    """The face parts the expressions draw, and the catalogue pictures they reuse."""
    faces = {name: w.picture("sprites/faces/%s.svg" % name, shapes)
             for name, shapes in face.expression_parts().items()}
    by_name = {(c["name"], item["name"]): item for c in categories for item in c["items"]}
    for key, item in face.EXPRESSION_ITEMS.items():
        faces[key] = by_name[item]["picture"]
    faces["mouthsKeptBySmile"] = [by_name[item]["picture"]["file"] for item in face.KEPT_BY_SMILE]
    faces["headPivot"] = [body.CX, body.HEAD_CHIN + 20]  # the head leans about the top of the neck
    return faces


# The faces a child picks in the studio, in the order of their buttons, by
# the face parts and catalogue items each draws over the head and hair.
FACE_BUTTONS = [("smile", ["eyes0", "mouthSmile"]), ("laugh", ["eyesHappy", "mouthLaugh"]),
                ("wink", ["eyeRight", "eyeWink", "mouth0"]), ("surprised", ["eyes0", "mouthSurprised"]),
                ("shy", ["eyesShy", "mouthShy", "cheeksShy"]), ("sleepy", ["eyesSleepy", "mouth0"])]


def face_icons(w, items, head):
    """The studio's face buttons' pictures: the head in each face."""
    parts = dict(face.expression_parts())
    named = {(c, item["name"]): item["picture"] for c in ("eyes", "mouth") for item in items[c]}
    for key, item in face.EXPRESSION_ITEMS.items():
        parts[key] = named[item]
    parts["eyes0"] = items["eyes"][0]["picture"]
    parts["mouth0"] = items["mouth"][0]["picture"]
    # the doll's right eye (left of the picture), open beside the wink
    parts["eyeRight"] = [s for s in parts["eyes0"] if (bbox([s])[0] + bbox([s])[2]) / 2 < body.CX]
    view = [160.0, 150.0, 480.0, 480.0]
    files = {}
    for name, drawn_parts in FACE_BUTTONS:
        shapes = tinted(head, ICON_TONE) + [s for p in drawn_parts for s in parts[p]] + items["hair"][0]["picture"]
        files["face_" + name] = w.icon("sprites/faces/icons/%s.svg" % name, backdrop(view) + shapes, view)
    return files


# ---------------------------------------------------------------- arm poses

def drawn(shapes):
    """What a picture draws, to tell whether a pose changed it."""
    return svg_text(shapes, crop_rect(shapes)) if shapes else None


def posed_item(w, category, index, rest, item, folder):
    """An item's pictures that differ in a pose, written under the pose's folder:
    {"picture", "sleeves", "coatSleeves"} as they apply (coat sleeves: right,
    left), or None when the pose
    changes nothing. A sleeve the pose leaves as it is keeps its picture. A
    posed coat is its body, the same in every pose, with its sleeves apart."""
    def name(suffix=""):
        return "%s/%s/%s_%02d%s.svg" % (folder, category, category, index, suffix)
    out = {}
    if category == "coat":
        if any(drawn(a) != drawn(b) for a, b in zip(item["coatSleeves"], rest["coatSleeves"])):
            out["picture"] = w.shared_picture("sprites/poses/coat/coat_%02d_body.svg" % index, item["body"])
            out["coatSleeves"] = [w.shared_picture(name(COAT_SLEEVE_SUFFIX[k]), s)
                                  for k, s in enumerate(item["coatSleeves"])]
        return out or None
    if drawn(item["picture"]) != drawn(rest["picture"]):
        out["picture"] = w.shared_picture(name(), item["picture"])
    sleeves = item.get("sleeves", [])
    if any(drawn(a) != drawn(b) for a, b in zip(sleeves, rest.get("sleeves", []))):
        out["sleeves"] = [w.shared_picture(name(SLEEVE_SUFFIX[k]), s) if s else None
                          for k, s in enumerate(sleeves)]
    return out or None


def pose_icon(pose, parts, items):
    """A pose's button picture: the doll in it, from the hips up, in the
    starting frock and hair; returns the shapes and the view."""
    by_layer = {name: tinted(shapes, ICON_TONE) for name, shapes in parts}
    frock = items["frock"][0]
    by_layer["frock"] = frock["picture"]
    for k, sleeve in enumerate(frock["sleeves"]):
        by_layer["frockSleeve%d" % k] = sleeve or []
    for category in ("eyes", "mouth", "hair"):
        by_layer[category] = items[category][0]["picture"]
    layers = tables.pose_layers(pose.front)
    shapes = []
    for layer in layers:
        if layer == "bodyParts":
            shapes += [s for name, part in parts if name not in layers for s in by_layer[name]]
        else:
            shapes += by_layer.get(layer, [])
    return backdrop([-210.0, 10.0, 1220.0, 1220.0]) + shapes, [-210.0, 10.0, 1220.0, 1220.0]


def write_poses(w, rest_items, rest_parts, entries_by_category):
    """Each arm pose's table (its layer order and the body parts it draws anew),
    and beside each item's catalogue entry its pictures in the poses that move them."""
    for category, entries in entries_by_category.items():
        for item, entry in zip(rest_items[category], entries):
            for rest_sleeve, sleeve_entry in zip(item.get("sleeves", []), entry.get("sleeves", [])):
                if rest_sleeve:
                    w.known_picture(rest_sleeve, sleeve_entry)
    poses = []
    rest_drawn = {name: drawn(shapes) for name, shapes in rest_parts}
    for pose in body.POSES:
        entry = {"name": pose.name, "layers": tables.pose_layers(pose.front)}
        if pose is body.REST:
            entry["icon"] = w.icon("sprites/poses/rest_icon.svg", *pose_icon(pose, rest_parts, rest_items))
            poses.append(entry)
            continue
        folder = "sprites/poses/" + pose.name
        with body.posed(pose):
            parts = body.body_parts()
            items = all_items()
        entry["bodyParts"] = [{"name": name, "picture": w.picture("%s/doll/%s.svg" % (folder, name), shapes)}
                              for name, shapes in parts if drawn(shapes) != rest_drawn[name]]
        entry["icon"] = w.icon("%s/icon.svg" % folder, *pose_icon(pose, parts, items))
        poses.append(entry)
        for category in tables.CATEGORIES:
            for i, item in enumerate(items[category]):
                if category in ("skin", "bg"):
                    continue
                posed = posed_item(w, category, i, rest_items[category][i], item, folder)
                if posed:
                    entries_by_category[category][i].setdefault("poses", {})[pose.name] = posed
    return poses


def write_catalogue(w):
    parts = body.body_parts()
    head = [s for name, shapes in parts if name in ("head", "neck") for s in shapes]
    body_parts = [{"name": name, "picture": w.picture("sprites/doll/%s.svg" % name, shapes), "tinted": True}
                  for name, shapes in parts]
    items = all_items()
    check_themes(items)
    categories = []
    faults = []
    for category in tables.CATEGORIES:
        entries = []
        for i, item in enumerate(items[category]):
            locked, kinds, coins, gems = tables.lock_for(category, i)
            entry = {"index": i, "name": item["name"]}
            if item.get("keepsTrousers"):
                entry["keepsTrousers"] = True
            if category in THEMED:
                entry["themes"] = THEMED[category][item["name"]]
            if category == "bg":
                w.svg(part_name(category, i), item["picture"], [0, 0, backgrounds.W, backgrounds.H])
                entry["picture"] = {"file": part_name(category, i), "rect": [0, 0, backgrounds.W, backgrounds.H]}
            elif category == "skin":
                entry["picture"] = None
                entry["colour"] = item["colour"]
            else:
                entry["picture"] = w.picture(part_name(category, i), item["picture"])
            if "sleeves" in item:
                entry["sleeves"] = [w.picture(part_name(category, i, SLEEVE_SUFFIX[k]), s) if s else None
                                    for k, s in enumerate(item["sleeves"])]
            if "legs" in item:
                entry["legs"] = [w.picture(part_name(category, i, LEG_SUFFIX[k]), s) if s else None
                                 for k, s in enumerate(item["legs"])]
            shapes, view = icon_shapes(category, item, items, head)
            entry["icon"] = w.icon("sprites/%s/icons/%s_%02d.svg" % (category, category, i), shapes, view)
            if category in tables.COLOURED_CATEGORIES:
                entry["colours"] = item_colours(category, i, item, faults)
            entry.update({"locked": locked, "lock": kinds, "coins": coins, "gems": gems})
            entries.append(entry)
        categories.append({"name": category, "items": entries})
    if faults:
        raise SystemExit("colour roles that do not hold:\n  " + "\n  ".join(faults))
    poses = write_poses(w, items, parts, {c["name"]: c["items"] for c in categories})
    catalogue = {"doll": {"size": list(body.FRAME), "bodyParts": body_parts, "layers": tables.LAYERS,
                          "poses": poses, "faces": write_faces(w, categories)},
                 "iconBackdrop": tables.ICON_BACKDROP,
                 "palette": [{"index": k, "name": n, "colour": c, "swatch": "swatch_%02d" % k}
                             for k, (n, c) in enumerate(tables.PALETTE)],
                 "categories": categories}
    w.json("tables/catalogue.json", catalogue)
    return catalogue, face_icons(w, items, head)


# ---------------------------------------------------------------- interface tables

def write_ui(w, extra):
    """The interface pictures, the studio's, and `extra` (name: file) into ui.json."""
    files = dict(extra)
    for name, (pw, ph), shapes in ui.pictures() + book.pictures() + show_art.pictures():
        files[name] = w.svg("sprites/ui/%s.svg" % name, shapes, [0, 0, pw, ph])
    for k, (_, colour) in enumerate(tables.PALETTE):
        files["swatch_%02d" % k] = w.svg("sprites/ui/swatch_%02d.svg" % k, colours.swatch(colour),
                                         [0, 0, 160, 160])
    files["icon_colours"] = w.svg("sprites/ui/icon_colours.svg", colours.palette_icon(tables.PALETTE),
                                  [0, 0, 160, 160])
    for role, accent in (("main", False), ("accent", True)):
        files["icon_colour_" + role] = w.svg("sprites/ui/icon_colour_%s.svg" % role,
                                             colours.role_icon(accent), [0, 0, 160, 160])
    for name, (pw, ph), shapes in studio.pictures():
        files[name] = w.svg("sprites/studio/%s.svg" % name, shapes, [0, 0, pw, ph])
        if name.startswith("frame_"):  # the frame as it is drawn: its four strips
            for strip, view, inside in studio.frame_strips(shapes):
                files[name + "_" + strip] = w.svg("sprites/studio/%s_%s.svg" % (name, strip), inside, view)
    w.json("tables/ui.json", files)
    return files


def write_other_tables(w, catalogue, ui_files):
    by_name = {c["name"]: c["items"] for c in catalogue["categories"]}
    w.json("tables/shop.json", {
        "coinPacks": [{"index": i, "rewardCoins": c, "requiredGems": g, "art": ui_files["pack_coins_%d" % i]}
                      for i, (c, g) in enumerate(tables.COIN_PACKS)],
        "gemPacks": [{"index": i, "rewardGems": g, "product": "gems_%d" % g, "realPrice": p,
                      "art": ui_files["pack_gems_%d" % i]}
                     for i, (g, p) in enumerate(tables.GEM_PACKS)],
    })
    tiles = []
    for day, (category, index) in enumerate(tables.DAILY_TILES):
        tiles.append({"day": day + 1, "category": category,
                      "rewardItem": tables.DAILY_CATEGORIES.index(category), "item": index,
                      "art": by_name[category][index]["icon"]})
    w.json("tables/daily.json", {"tiles": tiles, "defaultImage": ui_files["daily_tile"],
                                 "currentStreakImage": ui_files["daily_tile_current"],
                                 "tickIcon": ui_files["icon_tick"]})
    w.json("tables/avatars.json", {"avatars": [{"index": i, "file": ui_files["avatar_%d" % i]} for i in range(8)]})
    w.json("tables/flags.json", {"flags": [{"index": i, "name": name, "file": ui_files["flag_%d" % i]}
                                           for i, (name, _) in enumerate(ui.FLAGS)]})
    w.json("tables/spin.json", {
        "balls": [{"index": i, "file": ui_files["ball_%d" % i], "coins": 10 * (i + 1)} for i in range(10)],
        "machine": ui_files["spin_machine"], "wheel": ui_files["spin_wheel"], "handle": ui_files["spin_handle"],
    })


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    shutil.rmtree(os.path.join(root, "sprites"), ignore_errors=True)
    w = Writer(root)
    catalogue, faces = write_catalogue(w)
    ui_files = write_ui(w, faces)
    write_other_tables(w, catalogue, ui_files)
    count = sum(len(files) for _, _, files in os.walk(os.path.join(root, "sprites")))
    print("wrote %d pictures and the tables into %s" % (count, os.path.normpath(root)))


if __name__ == "__main__":
    main()

