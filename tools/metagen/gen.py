#!/usr/bin/env python3
"""Writes the meta game's screen layouts (design size 1080 x 1920, y up from the bottom):

    python3 tools/metagen/gen.py assets/scene

- "StartScene.json": the title, with what the whole game shares (the dialogs' mask, the purchase
  result popup, the connection views, the tutorial's panels);
- "CartoonScene.json": the story shown before the first trip to the map;
- sub-layouts the map's layout pulls in: "MapTopPanel.subjson" (lives and coins), "PlayDialog.subjson"
  (level start), "BuyLifeDialog.subjson" (buy lives) and "BuyCoinDialog.subjson" (coin shop).

The files are committed; the build only copies them.
"""
import json, os, sys

W, H = 1080, 1920
WHITE, DARK, BROWN, CREAM, GOLD = 0xFFFFFF, 0x3E2723, 0x5D4037, 0xFFF8E1, 0xFFD54F

# Sequences of "actiondata.json" given to layout objects by id.
PAGE_IN = "160"


def node(id_, parent, type_, name, w, h, x, y, z=0, ax=0.0, ay=0.0, visible=True, **extra):
    entry = {"id": id_, "parent": parent, "type": type_, "name": name, "subtype": "unknown",
             "width": w, "height": h, "zorder": z, "visible": visible, "angle": 0,
             "AnchorPointX": ax, "AnchorPointY": ay,
             "PositionTypeX": "posx", "posx": round(x, 1), "PositionTypeY": "posy", "posy": round(y, 1),
             "ActionSequenceId": extra.pop("action", "none")}
    if entry["ActionSequenceId"] != "none":
        entry["delayPlayTime"] = extra.pop("delay", 0)
    entry.update(extra)
    return entry


def group(id_, parent, name, w, h, x, y, z=0, visible=True, children=(), **extra):
    """A node centred on (x, y); its children are placed in its own box."""
    return with_children(node(id_, parent, "Node", name, w, h, x, y, z, 0.5, 0.5, visible, **extra), children)


def sprite(id_, parent, name, img, w, h, x, y, z=0, ax=0.5, ay=0.5, **extra):
    return node(id_, parent, "Sprite", name, w, h, x, y, z, ax, ay, img=img, color=WHITE, opacity=255, **extra)


def label(id_, parent, name, text, size, w, h, x, y, z=0, color=WHITE, stroke=None, **extra):
    entry = node(id_, parent, "StrokeTTFFont", name, w, h, x, y, z, 0.5, 0.5, converToBMP=False,
                 fontfile="arial.ttf", fontsize=size, fonttext=text, color=color,
                 TextAlignment="TextAlignmentCenter", **extra)
    if stroke is not None:
        entry["strokecolor"] = stroke
        entry["strokesize"] = 3
    else:
        entry["strokesize"] = 0  # plain text; the label's own default is a thick black outline
    return entry


def button(id_, parent, name, img, w, h, x, y, z=0, **extra):
    return node(id_, parent, "XButton", name, w, h, x, y, z, 0.5, 0.5, BtnBackground=img,
                BtnBackgroundWidth=w, BtnBackgroundHeight=h, **extra)


def with_children(entry, children):
    if children:
        entry["children"] = list(children)
    return entry


def root(name, children):
    return with_children({"id": "root", "type": "Layer", "isRootLayer": True, "name": name, "subtype": "unknown",
                          "width": W, "height": H}, children)


def dialog_frame(owner, w, h, title, close=None):
    """The card, ribbon and title of a dialog `owner` of size w x h, and its close button."""
    parts = [sprite(owner + "Bg", owner, "unknown", "dialog_bg.png", w, h, w / 2, h / 2, 0),
             sprite(owner + "Ribbon", owner, "unknown", "dialog_title.png", 700, 166, w / 2, h - 20, 1)]
    if title is not None:
        parts.append(label(owner + "TitleLabel", owner, title[0], title[1], 60, 620, 90, w / 2, h - 10, 2, WHITE, BROWN))
    if close is not None:
        parts.append(button(close, owner, close, "button_close.png", 120, 120, w - 60, h - 60, 3))
    return parts


# ---- Title ----

def title_controls():
    return [
        sprite("StartSceneBg", "root", "StartSceneBg", "title_bg.png", W, H, W / 2, H / 2, -10, isBackground=True),
        sprite("StartSceenTitle", "root", "StartSceenTitle", "title_logo.png", 900, 420, W / 2, 1440, 0),
        button("StartScenePlayButton", "root", "StartScenePlayButton", "button_play.png", 520, 195, W / 2, 900, 0),
        with_children(button("ConnectButton", "root", "ConnectButton", "button_connect.png", 460, 140, W / 2, 640, 0), [
            sprite("FristConnectButtonMark", "ConnectButton", "FristConnectButtonMark", "connect_gift_mark.png",
                   110, 110, 440, 130, 1)]),
        button("DisConnectButton", "root", "DisConnectButton", "button_disconnect.png", 460, 140, W / 2, 640, 0,
               visible=False),
        button("StartSoundEnableButton", "root", "StartSoundEnableButton", "button_sound_on.png", 130, 130, 110, 110),
        button("StartSoundDisableButton", "root", "StartSoundDisableButton", "button_sound_off.png", 130, 130, 110, 110,
               visible=False),
        button("StartMusicEnableButton", "root", "StartMusicEnableButton", "button_music_on.png", 130, 130, 270, 110),
        button("StartMusicDisableButton", "root", "StartMusicDisableButton", "button_music_off.png", 130, 130, 270, 110,
               visible=False),
    ]


def result_popup():
    w, h = 820, 620
    return group("buySuccessfulDialog", "root", "buySuccessfulDialog", w, h, W / 2, H / 2, 30, False, [
        sprite("buySuccessfulBg", "buySuccessfulDialog", "unknown", "dialog_small_bg.png", w, h, w / 2, h / 2, 0),
        sprite("MarkBuySuccessful", "buySuccessfulDialog", "MarkBuySuccessful", "mark_success.png", 170, 170,
               w / 2, 470, 1),
        sprite("MarkBuyFailed", "buySuccessfulDialog", "MarkBuyFailed", "mark_failed.png", 170, 170, w / 2, 470, 1,
               visible=False),
        label("buyCoinOkLabel", "buySuccessfulDialog", "buyCoinOkLabel", "PURCHASE SUCCESS!", 44, 720, 220, w / 2,
              265, 1, DARK),
        button("buyOkButton", "buySuccessfulDialog", "buyOkButton", "button_ok.png", 320, 120, w / 2, 90, 2),
    ])


def connection_views():
    w, h = 820, 600
    failed = group("ConnectFailedDialog", "root", "ConnectFailedDialog", w, h, W / 2, H / 2, 32, False, [
        sprite("ConnectFailedBg", "ConnectFailedDialog", "unknown", "dialog_small_bg.png", w, h, w / 2, h / 2, 0),
        label("FailedReasonLabel", "ConnectFailedDialog", "FailedReasonLabel", "", 46, 720, 300, w / 2, 350, 1, DARK),
        button("FailedOKButton", "ConnectFailedDialog", "FailedOKButton", "button_ok.png", 320, 120, w / 2, 100, 2),
    ])
    black = node("StartBlackLayer", "root", "LayerColor", "StartBlackLayer", W, H, 0, 0, 31, visible=False,
                 color=0x000000, opacity=180)
    connecting = with_children(node("ConnectingNode", "root", "Node", "ConnectingNode", W, H, 0, 0, 40), [
        node("ConnectingLayer", "ConnectingNode", "Layer", "ConnectingLayer", W, H, 0, 0, 0),
        sprite("ConnectingSprite", "ConnectingNode", "ConnectingSprite", "connecting.png", 140, 140, W / 2, H / 2, 1),
    ])
    lw, lh = 820, 560
    logout = group("logoutDialog", "root", "logoutDialog", lw, lh, W / 2, H / 2, 25, False, [
        sprite("logoutBg", "logoutDialog", "unknown", "dialog_small_bg.png", lw, lh, lw / 2, lh / 2, 0),
        label("logoutText", "logoutDialog", "logoutText", "Log out now?\nYour friends leave the map\nuntil you connect again.",
              44, 720, 240, lw / 2, 330, 1, DARK),
        button("ensureLogout", "logoutDialog", "ensureLogout", "button_disconnect.png", 400, 122, lw / 2, 100, 2),
        button("quitLogout", "logoutDialog", "quitLogout", "button_close.png", 110, 110, lw - 55, lh - 55, 2),
    ])
    return [failed, black, connecting, logout]


def tutorial_panels():
    dialog = group("TutortialDialog", "root", "TutortialDialog", 900, 320, W / 2, 560, 50, False, [
        sprite("TutortialDialogBg", "TutortialDialog", "unknown", "tutorial_dialog.png", 900, 320, 450, 160, 0),
        label("TutorialLabel", "TutortialDialog", "TutorialLabel", "", 42, 800, 200, 450, 180, 1, DARK),
        button("TutorialOKButton", "TutortialDialog", "TutorialOKButton", "button_ok.png", 260, 98, 760, 40, 2),
    ])
    roles = []
    for i, (pic, x) in enumerate([("role_mascot.png", 180), ("role_gingerman.png", 820)], 1):
        roles.append(group(f"speakingRole{i}", "storyPanel", f"speakingRole{i}", 1000, 600, 500, 300, 1, True, [
            sprite(f"role{i}Pic", f"speakingRole{i}", f"role{i}Pic", pic, 300, 300, x, 360, 1),
            label(f"role{i}Label", f"speakingRole{i}", f"role{i}Label", "", 42, 560, 260, 500, 300, 2, DARK),
        ]))
    story = group("storyPanel", "root", "storyPanel", 1000, 600, W / 2, 600, 50, False, [
        sprite("storyPanelBg", "storyPanel", "unknown", "story_panel.png", 1000, 600, 500, 300, 0),
        *roles,
        button("storyOkButton", "storyPanel", "storyOkButton", "button_ok.png", 260, 98, 860, 60, 3),
    ])
    hand = sprite("TutorialHand", "root", "TutorialHand", "tutorial_hand.png", 140, 180, W / 2, H / 2, 60, visible=False)
    arrow = sprite("TutorialArrow", "root", "TutorialArrow", "tutorial_arrow.png", 100, 140, W / 2, H / 2, 60,
                   visible=False)
    return [dialog, story, hand, arrow]


def start_scene():
    mask = node("startSceneMaskLayer", "root", "Layer", "startSceneMaskLayer", W, H, 0, 0, 0, visible=False)
    return root("StartSceneRoot", title_controls() + [mask, result_popup()] + connection_views() + tutorial_panels())


# ---- Story ----

STORY = [
    ("One sunny morning in Candy Valley,\nthe sweets were ready for the fair...", 0.2),
    ("...when a wave of chocolate\nwashed them all away!", 1.3),
    ("Match them up and bring\nevery sweet back home!", 2.4),
]


def cartoon_scene():
    children = [sprite("CartoonBg", "root", "CartoonBg", "story_bg.png", W, H, W / 2, H / 2, -10, isBackground=True)]
    for i, (caption, delay) in enumerate(STORY, 1):
        y = 1570 - 575 * (i - 1)
        children.append(sprite(f"CartoonPage{i}", "root", f"CartoonPage{i}", f"story_page_{i}.png", 840, 560,
                               W / 2, y, i, visible=False, action=PAGE_IN, delay=delay))
        children.append(label(f"CartoonCaption{i}", "root", f"CartoonCaption{i}", caption, 40, 800, 110, W / 2,
                              y - 210, 10 + i, WHITE, BROWN, visible=False, action=PAGE_IN, delay=delay + 0.2))
    children.append(button("SkipCartoonButton", "root", "SkipCartoonButton", "button_skip.png", 280, 112, 900, 72, 20))
    return root("CartoonSceneRoot", children)


# ---- Map parts ----

def top_panel():
    life_bar = with_children(node("LifeBar", "mapSceenTopUi", "Node", "LifeBar", 480, 150, 0, 0, 1), [
        sprite("energyIcon", "LifeBar", "energyIcon", "life.png", 104, 104, 90, 78, 1),
        button("LifeEnergyButton", "LifeBar", "LifeEnergyButton", "life.png", 120, 120, 90, 78, 2, HideBackground=True),
        label("MapLifeCountLabel", "LifeBar", "MapLifeCountLabel", "5", 44, 80, 60, 90, 76, 3, WHITE, BROWN),
        with_children(node("lifeTimeBar", "LifeBar", "Node", "lifeTimeBar", 250, 64, 290, 78, 1, 0.5, 0.5, visible=False), [
            sprite("lifeTimeBarBg", "lifeTimeBar", "unknown", "life_timer_bg.png", 250, 64, 125, 32, 0)]),
        label("MapLifeStatusLabel", "LifeBar", "MapLifeStatusLabel", "FULL", 44, 220, 60, 290, 78, 3, CREAM, BROWN),
    ])
    return with_children(node("mapSceenTopUi", "root", "Node", "mapSceenTopUi", W, 150, 0, H - 150, 5), [
        sprite("mapTopBar", "mapSceenTopUi", "mapTopBar", "map_top_bar.png", W, 150, W / 2, 75, 0),
        life_bar,
        sprite("MapJewelIcon", "mapSceenTopUi", "MapJewelIcon", "coin.png", 84, 84, 690, 78, 1),
        label("mapCoinNumber", "mapSceenTopUi", "mapCoinNumber", "0", 48, 220, 60, 840, 78, 2, WHITE, BROWN),
        button("buyCoinButton", "mapSceenTopUi", "buyCoinButton", "button_plus.png", 96, 96, 1000, 78, 3),
    ])


def play_dialog():
    w, h = 920, 1320
    o = "PlayDialog"
    star_holders = [node(f"MapPlayDialogLevelStar{i}", "MapPlayDialogLevelStarNode", "Node",
                         f"MapPlayDialogLevelStar{i}", s, s, x, y, i, 0.5, 0.5)
                    for i, (x, y, s) in enumerate([(110, 90, 150), (300, 120, 190), (490, 90, 150)], 1)]
    targets = []
    for i in range(1, 5):
        x = w / 2 + (i - 2.5) * 175
        targets.append(node(f"playDialogTar_{i}", o, "Node", f"playDialogTar_{i}", 130, 130, x, 790, 4, 0.5, 0.5))
        targets.append(label(f"playDialogTarLabel_{i}", o, f"playDialogTarLabel_{i}", "0", 40, 100, 50, x + 40, 720, 5,
                             WHITE, BROWN))
    boosters = [node(f"PlayDialogBoosterHolder{i}", "ChooseBoosters", "Node", f"PlayDialogBoosterHolder{i}", 190, 190,
                     130 + 250 * (i - 1), 120, 1, 0.5, 0.5) for i in range(1, 4)]
    # The star pictures the star bars copy.
    star_sample = with_children(node("LevelStarContainer", "playDialogTemplates", "Node", "LevelStarContainer", 150, 150,
                                     0, 0, 0, 0.5, 0.5), [
        sprite("LevelStarEmpty", "LevelStarContainer", "LevelStarEmpty", "star_big_gray.png", 150, 150, 75, 75, 0),
        sprite("LevelStarFull", "LevelStarContainer", "LevelStarFull", "star_big.png", 150, 150, 75, 75, 1),
    ])
    # The pre-level booster buttons copy this one with its parts.
    bs = 170
    booster_sample = with_children(button("BoosterButton", "playDialogTemplates", "BoosterButton", "booster_slot.png",
                                          bs, bs, 0, 0, 1), [
        sprite("BoosterBg", "BoosterButton", "BoosterBg", "booster_slot.png", bs, bs, bs / 2, bs / 2, 0),
        sprite("BoosterIcon", "BoosterButton", "BoosterIcon", "booster_cake.png", 120, 120, bs / 2, bs / 2, 1),
        sprite("BoosterLock", "BoosterButton", "BoosterLock", "booster_lock.png", 90, 90, bs / 2, bs / 2, 3),
        sprite("BoosterSelecer", "BoosterButton", "BoosterSelecer", "booster_selector.png", bs, bs, bs / 2, bs / 2, 5),
        with_children(node("BoosterCountContainer", "BoosterButton", "Node", "BoosterCountContainer", 60, 60, 142, 142, 4,
                           0.5, 0.5), [
            sprite("BoosterCountContainerBackground", "BoosterCountContainer", "BoosterCountContainerBackground",
                   "booster_count_bg.png", 60, 60, 30, 30, 0),
            label("BoosterCountLabel", "BoosterCountContainer", "BoosterCountLabel", "3", 34, 60, 50, 30, 31, 1)]),
    ])
    children = dialog_frame(o, w, h, ("playDialogLevel", "Level 1"), "playDiaCloseButton") + [
        with_children(node("MapPlayDialogLevelStarNode", o, "Node", "MapPlayDialogLevelStarNode", 600, 220, w / 2, 1070,
                           3, 0.5, 0.5), star_holders),
        sprite("playDialogTargetPanel", o, "unknown", "dialog_inner.png", 780, 290, w / 2, 800, 1),
        label("playDialogTargetTitle", o, "playDialogTargetTitle", "Targets", 40, 400, 56, w / 2, 905, 2, BROWN),
        *targets,
        label("playDialogBoosterTitle", o, "playDialogBoosterTitle", "Pick your boosters", 40, 600, 56, w / 2, 600, 2,
              BROWN),
        with_children(node("ChooseBoosters", o, "Node", "ChooseBoosters", 760, 240, w / 2, 450, 3, 0.5, 0.5), boosters),
        sprite("playDialogEnergy", o, "playDialogEnergy", "life.png", 90, 90, 210, 180, 5),
        button("PlayDialogPlayButton", o, "PlayDialogPlayButton", "button_play.png", 440, 165, w / 2 + 40, 180, 4),
        with_children(node("playDialogTemplates", o, "Node", "playDialogTemplates", 10, 10, 0, 0, 0, visible=False),
                      [star_sample, booster_sample]),
    ]
    return with_children(node(o, "root", "Node", o, w, h, W / 2, H / 2 - 40, 20, 0.5, 0.5, visible=False), children)


def buy_life_dialog():
    w, h = 860, 980
    o = "buyLifeDialog"
    children = dialog_frame(o, w, h, ("buyLifeTitle", "More lives"), "buyLifeCloseButton") + [
        sprite("buyLifeCoinBg", o, "unknown", "top_counter_bg.png", 300, 90, w / 2, 790, 1),
        sprite("buyLifeCoinIcon", o, "unknown", "coin.png", 70, 70, w / 2 - 110, 790, 2),
        label("buyLifeTotalCoinLabel", o, "buyLifeTotalCoinLabel", "0", 44, 200, 60, w / 2 + 30, 790, 2, WHITE, BROWN),
        sprite("buyLifeHeart", o, "unknown", "life.png", 240, 240, w / 2, 590, 1),
        label("buyLifeDialogCount", o, "buyLifeDialogCount", "5/5", 56, 200, 70, w / 2, 585, 2, WHITE, BROWN),
        with_children(node("nextLifeTimeNode", o, "Node", "nextLifeTimeNode", 620, 70, w / 2, 420, 1, 0.5, 0.5), [
            label("nextLifeText", "nextLifeTimeNode", "nextLifeText", "Next life in", 40, 320, 60, 180, 35, 0, BROWN),
            label("buyLifeCountDown", "nextLifeTimeNode", "buyLifeCountDown", "30:00", 44, 200, 60, 470, 35, 0, WHITE,
                  BROWN)]),
        label("refillAllLives", o, "refillAllLives", "Refill to the max lives \nfor", 40, 600, 110, w / 2, 300, 1, DARK),
        sprite("needCoinIcon", o, "unknown", "coin.png", 64, 64, w / 2 - 60, 215, 1),
        label("needCoin", o, "needCoin", "60", 44, 140, 60, w / 2 + 30, 215, 1, GOLD, BROWN),
        button("buyLifeButton", o, "buyLifeButton", "button_buy.png", 360, 135, w / 2, 95, 2),
    ]
    return with_children(node(o, "root", "Node", o, w, h, W / 2, H / 2, 22, 0.5, 0.5, visible=False), children)


COIN_SLOTS = 6


def buy_coin_dialog():
    w, h = 940, 1560
    o = "BuyCoinDialog"
    sw, sh = 840, 176
    slots = [node(f"coinItem_{i}", o, "Node", f"coinItem_{i}", sw, sh, w / 2, 1150 - 196 * (i - 1), 2, 0.5, 0.5)
             for i in range(1, COIN_SLOTS + 1)]
    sample_button = with_children(button("buyCoinButton_1", "buyCoinSample", "buyCoinButton_1", "button_green.png",
                                         250, 104, 690, sh / 2, 2), [
        label("needDollar_1", "buyCoinButton_1", "needDollar_1", "$0.99", 42, 220, 60, 125, 52, 1, WHITE, BROWN),
        label("buttonLabel", "buyCoinButton_1", "buttonLabel", "buy", 42, 220, 60, 125, 52, 1, WHITE, BROWN)])
    sample = with_children(node("buyCoinSample", o, "Node", "buyCoinSample", sw, sh, w / 2, 0, 0, 0.5, 0.5,
                                visible=False), [
        sprite("buyCoinIconBg", "buyCoinSample", "buyCoinIconBg", "shop_item_bg.png", sw, sh, sw / 2, sh / 2, 0),
        sprite("buyCoinIcon", "buyCoinSample", "buyCoinIcon", "coin_pack_1.png", 150, 150, 100, sh / 2, 1),
        label("buyCoinLabel_1", "buyCoinSample", "buyCoinLabel_1", "Coins", 40, 340, 60, 360, sh / 2, 1, BROWN),
        sample_button,
        sprite("buyCoinMark", "buyCoinSample", "buyCoinMark", "coin_badge_hot.png", 96, 96, 46, sh - 30, 3),
    ])
    children = dialog_frame(o, w, h, ("buyCoinTitle", "Coin shop"), "buyCoinCloseButton") + [
        sprite("buyCoinTotalBg", o, "unknown", "top_counter_bg.png", 320, 90, w / 2, 1340, 1),
        sprite("buyCoinTotalIcon", o, "unknown", "coin.png", 70, 70, w / 2 - 115, 1340, 2),
        label("buyCoinDialogLabel", o, "buyCoinDialogLabel", "0", 44, 200, 60, w / 2 + 30, 1340, 2, WHITE, BROWN),
        *slots,
        sample,
    ]
    return with_children(node(o, "root", "Node", o, w, h, W / 2, H / 2 - 40, 24, 0.5, 0.5, visible=False), children)


def sub_layout(entry):
    """A sub-layout's root: the map's layout item that pulls it in gives its parent and place."""
    entry.pop("parent")
    return entry


def write(path, document):
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    folder = sys.argv[1]
    write(os.path.join(folder, "StartScene.json"), start_scene())
    write(os.path.join(folder, "CartoonScene.json"), cartoon_scene())
    write(os.path.join(folder, "MapTopPanel.subjson"), sub_layout(top_panel()))
    write(os.path.join(folder, "PlayDialog.subjson"), sub_layout(play_dialog()))
    write(os.path.join(folder, "BuyLifeDialog.subjson"), sub_layout(buy_life_dialog()))
    write(os.path.join(folder, "BuyCoinDialog.subjson"), sub_layout(buy_coin_dialog()))
