#!/usr/bin/env python3
"""Writes the world map's screen layout "MapScene.json" (design size 1080 x 1920) and its
decoration list "map_animation.json", whose entries name the layout's decoration markers.

    python3 tools/mapgen/gen.py assets/scene/MapScene.json assets/hd/map_animation.json

The map is one tall layout object "Map" of BG_COUNT stacked screens. Level markers follow a
winding road; the art generator reads the markers back from this file to draw the road through
them, so the pictures always match the buttons.
"""
import json, math, sys

W, SCREEN_H = 1080, 1920
BG_COUNT = 6
MAP_H = BG_COUNT * SCREEN_H
LEVELS = 60
FIRST_Y, STEP_Y = 330, 175
ROAD_SWING, ROAD_PERIOD = 300, 9
MARKER = 150  # a level's place, square

WHITE, DARK, BROWN, CREAM = 0xFFFFFF, 0x3E2723, 0x5D4037, 0xFFF8E1


def level_centre(n):
    """Centre of level n's place on the road, in map design coordinates (y up)."""
    k = n - 1
    return W / 2 + ROAD_SWING * math.sin(2 * math.pi * k / ROAD_PERIOD), FIRST_Y + STEP_Y * k


def node(id_, parent, type_, name, w, h, x, y, z=0, ax=0.0, ay=0.0, visible=True, **extra):
    entry = {"id": id_, "parent": parent, "type": type_, "name": name, "subtype": "unknown",
             "width": w, "height": h, "zorder": z, "visible": visible, "angle": 0,
             "AnchorPointX": ax, "AnchorPointY": ay,
             "PositionTypeX": "posx", "posx": round(x, 1), "PositionTypeY": "posy", "posy": round(y, 1),
             "ActionSequenceId": extra.pop("action", "none")}
    if entry["ActionSequenceId"] != "none":
        entry["delayPlayTime"] = 0
    entry.update(extra)
    return entry


def sprite(id_, parent, name, img, w, h, x, y, z=0, ax=0.5, ay=0.5, **extra):
    return node(id_, parent, "Sprite", name, w, h, x, y, z, ax, ay, img=img, color=WHITE, opacity=255, **extra)


def label(id_, parent, name, text, size, w, h, x, y, z=0, color=WHITE, stroke=None, **extra):
    entry = node(id_, parent, "StrokeTTFFont", name, w, h, x, y, z, 0.5, 0.5, converToBMP=False,
                 fontfile="arial.ttf", fontsize=size, fonttext=text, color=color,
                 TextAlignment="TextAlignmentCenter", **extra)
    if stroke is not None:
        entry["strokecolor"] = stroke
        entry["strokesize"] = 3
    return entry


def button(id_, parent, name, img, w, h, x, y, z=0, **extra):
    return node(id_, parent, "XButton", name, w, h, x, y, z, 0.5, 0.5, BtnBackground=img,
                BtnBackgroundWidth=w, BtnBackgroundHeight=h, **extra)


def with_children(entry, children):
    entry["children"] = children
    return entry


# ---- The map ----

# Decorations: (level they stand beside, animation, marker size). They stand on the far side of
# the road from that level, so they never cover a button.
DECORATIONS = [
    (2, "map_windmill", 220, 300), (6, "map_flag", 120, 180), (9, "map_fountain", 200, 200),
    (13, "map_bird", 140, 100), (18, "map_windmill", 220, 300), (23, "map_fountain", 200, 200),
    (27, "map_bird", 140, 100), (33, "map_flag", 120, 180), (38, "map_windmill", 220, 300),
    (43, "map_bird", 140, 100), (49, "map_fountain", 200, 200), (54, "map_flag", 120, 180),
    (58, "map_bird", 140, 100),
]

# Static scenery on the map, stretched with it: (picture, size, centre).
SCENERY = [
    ("tree_1.png", 160, 220, 130, 980), ("tree_2.png", 140, 240, 960, 1560), ("tree_1.png", 160, 220, 120, 2600),
    ("house.png", 220, 220, 950, 3350), ("tree_2.png", 140, 240, 110, 4300), ("tree_1.png", 160, 220, 980, 5200),
    ("house.png", 220, 220, 120, 6150), ("tree_2.png", 140, 240, 960, 7100), ("tree_1.png", 160, 220, 130, 8100),
    ("tree_2.png", 140, 240, 970, 9000), ("house.png", 220, 220, 130, 9950),
]


def decoration_place(level):
    cx, cy = level_centre(level)
    side = -1 if cx >= W / 2 else 1
    x = W / 2 + side * 330
    return min(max(x, 140), W - 140), cy - 60


def map_entries():
    # The pictures cover the whole map, so the map's backing node draws nothing itself.
    children = [node("bgNode", "Map", "Node", "bgNode", W, MAP_H, 0, 0, -10)]
    for i in range(1, BG_COUNT + 1):
        children.append(sprite(f"bg_{i}", "Map", f"bg_{i}", f"bg_{i}.png", W, SCREEN_H, W / 2, (i - 1) * SCREEN_H,
                               0, 0.5, 0.0))
    scenery = [sprite(f"mapScenery_{i}", "mapElementNode", "unknown", img, w, h, x, y)
               for i, (img, w, h, x, y) in enumerate(SCENERY, 1)]
    children.append(with_children(node("mapElementNode", "Map", "Node", "mapElementNode", W, MAP_H, 0, 0, 1),
                                  scenery))
    home_x, home_y = level_centre(1)
    children.append(with_children(
        node("islandContainer", "Map", "Node", "islandContainer", W, 400, 0, 0, 1),
        [sprite("homeHouse", "islandContainer", "homeHouse", "house.png", 220, 220, home_x - 300, home_y + 20)]))
    for n in range(1, LEVELS + 1):
        cx, cy = level_centre(n)
        children.append(node(f"level_{n}", "Map", "Node", f"level_{n}", MARKER, MARKER, cx - MARKER / 2,
                             cy - MARKER / 2))
    for i, (level, res, w, h) in enumerate(DECORATIONS, 1):
        x, y = decoration_place(level)
        children.append(node(f"mapAnimation_{i}", "Map", "Node", f"mapAnimation_{i}", w, h, x, y, 2, 0.5, 0.0))
    return with_children(node("Map", "root", "Node", "Map", W, MAP_H, 0, 0, 0), children)


# ---- Templates the map copies: level button, player picture, friends, cloud, lock, bubble ----

def level_button_template():
    stars = [sprite(f"LevelStarFull_{i}", "LevelStarNodeContainer", f"LevelStarFull_{i}", "map_star.png", 44, 44,
                    x, y, 1)
             for i, (x, y) in enumerate([(33, 30), (75, 38), (117, 30)], 1)]
    parts = [
        sprite("LevelButtonLightIcon", "LevelButtonContainer", "LevelButtonLightIcon", "level_button_open.png",
               140, 140, 75, 80, 1),
        sprite("LevelButtonLockIcon", "LevelButtonContainer", "LevelButtonLockIcon", "level_button_locked.png",
               140, 140, 75, 80, 1),
        sprite("LevelStarBg", "LevelButtonContainer", "LevelStarBg", "map_star_plate.png", 150, 56, 75, 14, 2),
        with_children(node("LevelStarNodeContainer", "LevelButtonContainer", "Node", "LevelStarNodeContainer",
                           150, 60, 0, -16, 3), stars),
        label("LevelButtonLevelLabel", "LevelButtonContainer", "LevelButtonLevelLabel", "1", 54, 120, 70, 75, 86, 4,
              WHITE, BROWN),
    ]
    return with_children(button("LevelButtonContainer", "mapTemplates", "LevelButtonContainer",
                                "level_button_open.png", MARKER, MARKER, 300, 300, 4), parts)


def cloud_template():
    # Each piece drifts by an action sequence of "actiondata.json", given by id.
    # Two wide pieces a tile, drifting apart: few pixels drawn twice where tiles and pieces overlap.
    pieces = [("cloud_1.png", 680, 440, 310, 210, "140"), ("cloud_2.png", 680, 440, 770, 220, "141")]
    children = [sprite(f"cloudPiece_{i}", "cloudNode", "unknown", img, w, h, x, y, i, action=act)
                for i, (img, w, h, x, y, act) in enumerate(pieces, 1)]
    return with_children(node("cloudNode", "mapTemplates", "Node", "cloudNode", W, 420, 540, 1000, 8, 0.5, 0.5),
                         children)


def bubble_template():
    return with_children(node("bubblingNode", "mapTemplates", "Node", "bubblingNode", 260, 120, 800, 1400, 0,
                              0.5, 0.0, visible=False), [
        sprite("bubblingPanel", "bubblingNode", "bubblingPanel", "bubble_panel.png", 260, 120, 130, 60, -1),
        label("bubblingFont", "bubblingNode", "bubblingFont", "Hello!", 34, 230, 60, 130, 72, 1, DARK),
    ])


def templates():
    return with_children(node("mapTemplates", "root", "Node", "mapTemplates", W, SCREEN_H, 0, 0, 0, visible=False), [
        level_button_template(),
        sprite("PlayerSelfIcon", "mapTemplates", "PlayerSelfIcon", "map_self_marker.png", 100, 118, 300, 410, 6),
        # The social layer puts the friends' pictures at these holders and sizes them by the first.
        with_children(node("FriendsIconContainer", "mapTemplates", "Node", "FriendsIconContainer", 180, 60, 40, 270,
                           3), [node(f"SocialIcon_{i}", "FriendsIconContainer", "Node", f"SocialIcon_{i}", 56, 56,
                                     30 + 60 * (i - 1), 30, i, 0.5, 0.5) for i in (1, 2, 3)]),
        sprite("PlayerSelfPhotoPic", "mapTemplates", "PlayerSelfPhotoPic", "avatar_default.png", 64, 64, 300, 420, 7),
        cloud_template(),
        with_children(button("cloudLock", "mapTemplates", "cloudLock", "cloud_lock.png", 150, 150, 540, 600, 9), [
            sprite("CloudNodeSprite", "cloudLock", "CloudNodeSprite", "cloud_lock.png", 150, 150, 75, 75, 1)]),
        bubble_template(),
    ])


# ---- Screen parts above the map ----

def cloud_dialog():
    return with_children(node("unlockCloudDialog", "root", "Node", "unlockCloudDialog", 860, 640, W / 2, 1000, 20,
                              0.5, 0.5, visible=False), [
        sprite("cloudDialogBg", "unlockCloudDialog", "cloudDialogBg", "dialog_small_bg.png", 860, 640, 430, 320, 0),
        label("cloudDialogTitle", "unlockCloudDialog", "cloudDialogTitle", "Under the clouds", 60, 700, 90, 430, 548,
              1, WHITE, BROWN),
        sprite("cloudDialogIcon", "unlockCloudDialog", "cloudDialogIcon", "cloud_lock.png", 170, 170, 430, 360, 1),
        label("cloudDialogText", "unlockCloudDialog", "cloudDialogText", "Win the last open level", 44, 740, 70, 430,
              200, 1, DARK),
        label("cloudDialogText2", "unlockCloudDialog", "cloudDialogText2", "to blow these clouds away!", 44, 740, 70,
              430, 140, 1, DARK),
        button("cloudDialogClose", "unlockCloudDialog", "cloudDialogClose", "button_close.png", 120, 120, 800, 590, 2),
    ])


# Sub-layouts: the social layer's rank strip, which the dialogs that show it move, and the meta
# game's parts (lives and coins panel, level start dialog, buy-lives dialog, coin shop).
SUB_LAYOUTS = ["FriendsInfo.json", "MapTopPanel.subjson", "PlayDialog.subjson", "BuyLifeDialog.subjson",
               "BuyCoinDialog.subjson"]


def layout():
    root = {"id": "root", "type": "Layer", "isRootLayer": True, "name": "MapSceneRoot", "subtype": "unknown",
            "width": W, "height": SCREEN_H, "subjson": [{"jsonpath": path, "parent": "root"} for path in SUB_LAYOUTS]}
    return with_children(root, [map_entries(), templates(), cloud_dialog()])


# ---- Decoration list ----

BUBBLES = [["Welcome!", "Keep going!", "Sweet!"], ["Nice work!", "Mind the chocolate!"], ["Almost there!"],
           ["So tasty!", "Three in a row!", "Watch the bombs!"]]


def decoration_entries():
    entries, flags = [], 0
    for i, (_, res, _, _) in enumerate(DECORATIONS, 1):
        entry = {"name": f"mapAnimation_{i}", "res": res}
        if res == "map_windmill":
            entry.update(isTouch=True, isAutoRun=True, action="mapDecorationHop")
        elif res == "map_fountain":
            entry.update(isTouch=False, isAutoRun=True)
        elif res == "map_bird":
            entry.update(isTouch=True, isAutoRun=True, action="mapDecorationSway", showtime=2.0, delaytime=3.0)
        else:
            entry.update(isTouch=False, isAutoRun=True,
                         fontConfig={"font": BUBBLES[flags % len(BUBBLES)], "showInterval": 3.0, "hideInterval": 4.0})
            flags += 1
        entries.append(entry)
    return entries


def write(path, document):
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write(sys.argv[1], layout())
    write(sys.argv[2], decoration_entries())
