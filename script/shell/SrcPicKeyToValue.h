/*
 * Holds constant tables and small lookups that tie piece ids to animation names, batch groups,
 * draw layers, colours and sounds. An id becomes an animation name through the helper functions,
 * the name is listed under a batch group, and the group leads to its draw layer through
 * chessAnimationZorder. Nothing links the ids, the name lists and the two group tables except
 * equal spelling, so a change in one has to be carried to the others by hand. Lookups return an
 * empty optional for unknown keys.
 */
#pragma once

// The game's shared vocabulary: piece ids (each id, as decimal text, is also the name of the
// piece's animation), animation batch groups with their draw layers, piece colours, a few frame
// names and every sound file.

#include "script/shell/ChessLayer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// ---- Piece ids ----
inline constexpr std::array<int, 6> ChessList = {1001, 1002, 1003, 1004, 1005, 1006};
// Ids from here on that have an animation are repeated as text in chess_animation_names. Changing
// 1009 here, for example, also means changing "1009" in normalChess, or chessAnimationName would
// give a name that no group lists.
inline constexpr int CHESSID_MOUSE_MOVE = 1009;
inline constexpr int CHESSID_COLLECT_ONE = 1101;
inline constexpr int CHESSID_COLLECT_TWO = 1102;
inline constexpr int CHESSID_MOUSE = 1103;
inline constexpr int JEWEL_CHESS = 1104;
// This id and the next are separate entries in normalChess, beside "1104" for JEWEL_CHESS.
inline constexpr int COLLECT_FIRST_JEWEL = 11041;
inline constexpr int COLLECT_SECOND_JEWEL = 11042;
inline constexpr int CHESSID_MOVEBARRIER = 6101;
inline constexpr int CHESSID_ICE = 6102;
inline constexpr int CHESSID_GRASS = 6103;
inline constexpr int CHESSID_LOCK = 6104;
inline constexpr int CHESSID_CHOLOCATE = 6105;
inline constexpr int CHESSID_STREAK = 6106;
inline constexpr int CHESSID_MATCHL = 6107;
inline constexpr int CHESSID_ICE2LAYER = 6108;
inline constexpr int CHESSID_GRASS2Layer = 6109;
inline constexpr int CHESSID_RAND_CHANGE = 6110;
// Held as text, unlike the ids around it, so it needs no conversion; it has to equal the single
// entry of swallowChess.
inline constexpr std::string_view SWALLOW_ANIMATION_NAME = "6111";
inline constexpr int CHESSID_GINGERBREAD = 6112;
// The ids 7000 to 7003 are in none of the batch lists below. SWALLOW_BOTTOM is turned into a frame
// name by swallowBottomFrameName instead.
inline constexpr int SWALLOW_BOTTOM = 7000;
inline constexpr int SWALLOW_FIRST = 7001;
inline constexpr int SWALLOW_SECOND = 7002;
inline constexpr int SWALLOW_THIRD = 7003;
// This name and "drop" have no numeric id, yet they sit in normalChess among the names made from
// ids.
inline constexpr std::string_view CHOCOLATE_MAKER = "chocolatemaker";
inline constexpr std::string_view DROP_HOLE_ANIMATION_NAME = "drop";

// Ice and grass use the same values 1 and 2, so the number alone does not tell which of the two is
// meant, and it is not a piece id that chessAnimationName could turn into a listed name.
inline constexpr int ONE_LAYER_ICEID = 1;
inline constexpr int TWO_LAYER_ICEID = 2;
inline constexpr int ONE_LAYER_GRASS = 1;
inline constexpr int TWO_LAYER_GRASS = 2;

// ---- Animation names derived from a piece id ----
inline std::string chessAnimationName(int chessId) { return std::to_string(chessId); }
// Gingerbread looks of a colour 1001..1006.
inline std::string gingerStandAnimationName(int colour) { return std::to_string(colour) + "-1"; }
// Colour 1003 gives "1003-2", which gingermanClimb lists. The argument is not checked: 1007 would
// give "1007-2", a name in no group.
inline std::string gingerClimbAnimationName(int colour) { return std::to_string(colour) + "-2"; }
// Here the id follows a prefix, so 1004 gives "boom_1004"; the boom list has to keep the same
// pattern.
inline std::string boomAnimationName(int colour) { return "boom_" + std::to_string(colour); }
// This name and the next are repeated in the transport list, and the three special names after
// them in chessEffect.
inline constexpr std::string_view TRANSPORT_SENDER_ANIMATION_NAME = "transport1";
inline constexpr std::string_view TRANSPORT_RECEIVER_ANIMATION_NAME = "transport2";
inline constexpr std::string_view SPECIAL_ROW_ANIMATION_NAME = "removeRow";
inline constexpr std::string_view SPECIAL_COL_ANIMATION_NAME = "removeCol";
inline constexpr std::string_view SPECIAL_MATRIX_ANIMATION_NAME = "removeMatrix";

// ---- Frames ----
inline constexpr std::string_view VERTICLE_BARRIER = "verticle.png";
inline constexpr std::string_view HORIZON_BARRIER = "horizon.png";
// Built from the id, so the result is "7000.png" and follows SWALLOW_BOTTOM if that changes.
inline std::string swallowBottomFrameName() { return std::to_string(SWALLOW_BOTTOM) + ".png"; }

// The frame is a view that owns no text, so entries should point at string literals or other
// storage that outlives the table.
struct RemoveLineFrame {
    int chessId;
    std::string_view frame;
};
// Ray frame of a line clear, by colour; only the six colours have one.
inline constexpr std::array<RemoveLineFrame, 6> REMOVELINE = {{
    {1001, "caitiao1001.png"},
    {1002, "caitiao1001.png"},
    {1003, "caitiao1001.png"},
    {1004, "caitiao1001.png"},
    {1005, "caitiao1001.png"},
    {1006, "caitiao1001.png"},
}};
// Searches the table from the start. Id 1005 gives "caitiao1001.png", the frame all six entries
// share at present, while 6102 gives an empty optional that the caller has to handle.
constexpr std::optional<std::string_view> removeLineFrame(int chessId) {
    for (const auto& entry : REMOVELINE) {
        if (entry.chessId == chessId) return entry.frame;
    }
    return std::nullopt;
}

// ---- Piece colours ----
struct BubbleColor {
    int chessId;
    std::uint8_t r, g, b;
};
// The rows follow the order of ChessList. bubbleColor searches by id and does not depend on that
// order, but GreenColor does.
inline constexpr std::array<BubbleColor, 6> BUBBLECOLOR = {{
    {1001, 19, 169, 237},
    {1002, 244, 90, 1},
    {1003, 189, 51, 235},
    {1004, 255, 240, 33},
    {1005, 72, 235, 38},
    {1006, 253, 42, 146},
}};
// Taken by position, not by id: index 3 is the row of 1004, with the values 255, 240, 33. A row
// inserted before it would silently change this colour.
inline constexpr BubbleColor GreenColor = BUBBLECOLOR[3];
// Colour of a piece id; none for ids without a colour (callers choose white or GreenColor).
constexpr std::optional<BubbleColor> bubbleColor(int chessId) {
    // Only an exact id matches, so 1004 returns its row and 1009 returns nothing.
    for (const auto& entry : BUBBLECOLOR) {
        if (entry.chessId == chessId) return entry;
    }
    return std::nullopt;
}

// ---- Animation batch groups ----
// Each group is one batch file named by the group followed by ".a2".
struct ChessAnimationGroup {
    // Both members are views. The names must live in static storage, as the arrays in
    // chess_animation_names do; a span over a temporary list would dangle.
    std::string_view group;
    std::span<const std::string_view> animations;
};
struct ChessAnimationLayer {
    std::string_view group;
    int zorder;
};

namespace chess_animation_names {
// The list also holds "1007", which no constant above defines, so it cannot be rebuilt from the
// constants alone. The names "6104", "6106", "6107", "6110", "6111" and "6112" are left to the
// other groups below.
inline constexpr std::string_view normalChess[] = {
    "1001", "1002", "1003", "1004", "1005", "1006", "1007", "1009", "1103", "1101", "1102", "1104",
    "11041", "11042", "6101", "6102", "6108", "6103", "6109", "6105", "chocolatemaker", "drop"};
// These are the results of gingerStandAnimationName for the six colours, and the next list those
// of gingerClimbAnimationName.
inline constexpr std::string_view gingermanNormal[] = {"1001-1", "1002-1", "1003-1",
                                                       "1004-1", "1005-1", "1006-1"};
inline constexpr std::string_view gingermanClimb[] = {"1001-2", "1002-2", "1003-2",
                                                      "1004-2", "1005-2", "1006-2"};
inline constexpr std::string_view boom[] = {"boom_1001", "boom_1002", "boom_1003",
                                            "boom_1004", "boom_1005", "boom_1006"};
inline constexpr std::string_view transport[] = {"transport1", "transport2"};
inline constexpr std::string_view chessEffect[] = {"removeCol", "removeMatrix", "removeRow"};
inline constexpr std::string_view lock[] = {"6104"};
inline constexpr std::string_view randomChange[] = {"6110"};
// The three entries are the text of CHESSID_STREAK, CHESSID_MATCHL and CHESSID_GINGERBREAD.
inline constexpr std::string_view specialTaskFlyIcon[] = {"6106", "6107", "6112"};
inline constexpr std::string_view swallowChess[] = {"6111"};
}  // namespace chess_animation_names

// The group text is also the file name, so "lock" means "lock.a2" and renaming a group means
// renaming its file. The array size is written out: raising it without adding a row would leave an
// entry with an empty name and no animations.
inline constexpr std::array<ChessAnimationGroup, 10> CHESS_ANIMATION_BATCH_LIST = {{
    {"normal_chess", chess_animation_names::normalChess},
    {"gingermanNormal", chess_animation_names::gingermanNormal},
    {"gingermanClimb", chess_animation_names::gingermanClimb},
    {"boom", chess_animation_names::boom},
    {"transport", chess_animation_names::transport},
    {"chessEffect", chess_animation_names::chessEffect},
    {"lock", chess_animation_names::lock},
    {"randomChange", chess_animation_names::randomChange},
    {"special_task_fly_icon", chess_animation_names::specialTaskFlyIcon},
    {"swallow_chess", chess_animation_names::swallowChess},
}};

// Every group of CHESS_ANIMATION_BATCH_LIST needs a row here too, or chessAnimationZorder finds no
// layer for it. Layers may be shared: both ginger groups use CHESSLAYER_GINGER, and three groups
// use CHESSLAYER_TOP.
inline constexpr std::array<ChessAnimationLayer, 10> CHESS_ANIMATION_ZORDER = {{
    {"normal_chess", CHESSLAYER_BUBBLE},
    {"gingermanNormal", CHESSLAYER_GINGER},
    {"gingermanClimb", CHESSLAYER_GINGER},
    {"boom", CHESSLAYER_BOOM},
    {"transport", CHESSLAYER_TRANSPORT},
    {"chessEffect", CHESSLAYER_TOP},
    {"lock", CHESSLAYER_LOCK},
    {"randomChange", CHESSLAYER_RANDOM_CHANGE},
    {"special_task_fly_icon", CHESSLAYER_TOP},
    {"swallow_chess", CHESSLAYER_TOP},
}};

// Draw layer of a batch group; none for an unknown group.
constexpr std::optional<int> chessAnimationZorder(std::string_view group) {
    // The comparison is exact and case-sensitive, and takes the group name without ".a2": "lock"
    // finds CHESSLAYER_LOCK, "lock.a2" finds nothing.
    for (const auto& entry : CHESS_ANIMATION_ZORDER) {
        if (entry.group == group) return entry.zorder;
    }
    return std::nullopt;
}

// ---- Sound effects and music (files under "music/"; several names share one file) ----
inline constexpr std::string_view SOUND_SWAP_FAIL = "music/negative_switch.wav";
inline constexpr std::string_view SOUND_PLAY = "music/play.wav";
// A SoundGroup made from one of these arrays plays it in array order, so the order of the files is
// the order heard.
inline constexpr std::array<std::string_view, 5> SOUND_LAND = {
    "music/land_1.wav", "music/land_2.wav", "music/land_3.wav", "music/land_4.wav",
    "music/land_5.wav"};
inline constexpr std::array<std::string_view, 5> SOUND_REMOVE = {
    "music/combo_1.wav", "music/combo_2.wav", "music/combo_3.wav", "music/combo_4.wav",
    "music/combo_5.wav"};
inline constexpr std::array<std::string_view, 3> SOUND_STAR = {
    "music/star1.wav", "music/star2.wav", "music/star3.wav"};
inline constexpr std::string_view SOUND_NICE = "music/nice.wav";
// SOUND_NICE, SOUND_GREAT and SOUND_AMAZING name the same file, so replacing nice.wav changes all
// three; to part them, change the constant.
inline constexpr std::string_view SOUND_GREAT = "music/nice.wav";
inline constexpr std::string_view SOUND_AMAZING = "music/nice.wav";
inline constexpr std::string_view SOUND_UNBELIEVABLE = "music/unbelievable.wav";
inline constexpr std::string_view SOUND_READY_GO = "music/ready_go.wav";
inline constexpr std::string_view SOUND_STUFFED = "music/nice4.wav";
inline constexpr std::string_view SOUND_WIN = "music/win.wav";
inline constexpr std::string_view SOUND_LOSE = "music/lose.wav";
inline constexpr std::string_view SOUND_PANEL_IN = "music/panelin.wav";
inline constexpr std::string_view SOUND_PANEL_OUT = "music/panelout.wav";
inline constexpr std::string_view SOUND_REMOVELINE = "music/line.wav";
inline constexpr std::string_view SOUND_REMOVESQUARE = "music/bomb.wav";
inline constexpr std::string_view SOUND_REMOVESUPER = "music/boosterremovesamecolor.wav";
inline constexpr std::string_view SOUND_BOUNCESTAR = "music/confirm.wav";
inline constexpr std::string_view SOUND_STARTGAME = "music/startgame.wav";
inline constexpr std::string_view SOUND_INFECT = "music/infect.wav";
inline constexpr std::string_view SOUND_COLLECT = "music/collect.wav";
inline constexpr std::string_view SOUND_TARGET_TO_HOLE = "music/collect.wav";
inline constexpr std::string_view SOUND_COMPOSITE_4HV = "music/hecheng001.wav";
inline constexpr std::string_view SOUND_COMPOSITE_TL = "music/hecheng002.wav";
inline constexpr std::string_view SOUND_COMPOSITE_5 = "music/hecheng003.wav";
inline constexpr std::string_view SOUND_ONE_LAYER_GRASS = "music/bukeyidong.wav";
inline constexpr std::string_view SOUND_TWO_LAYER_GRASS = "music/bukeyidong.wav";
inline constexpr std::string_view SOUND_MOVE_BARRIER = "music/keyidong.wav";
inline constexpr std::string_view SOUND_REMOVE_LOCK = "music/suo.wav";
inline constexpr std::string_view SOUND_ONE_LAYER_ICE = "music/binggan.wav";
inline constexpr std::string_view SOUND_TWO_LAYER_ICE = "music/binggan.wav";
inline constexpr std::string_view SOUND_REMOVE_INFECT = "music/chaunran.wav";
inline constexpr std::string_view SOUND_TRANSMIT_HOLE = "music/chaunsong.wav";
inline constexpr std::string_view SOUND_OUT_BOOSTER_5MOVES = "music/jia5bu.wav";
inline constexpr std::string_view SOUND_PURCHASE_SUCCESS = "music/buy.wav";
inline constexpr std::string_view SOUND_BUY_COIN_SUCCESS = "music/getcoin.wav";
// A sound file like the others despite its prefix, and the same one as SOUND_BUY_COIN_SUCCESS.
inline constexpr std::string_view JEWEL_FLY_TO_COIN_LABEL = "music/getcoin.wav";
inline constexpr std::string_view SOUND_BOOSTERMATCHROW = "music/boosterremoverow.wav";
inline constexpr std::string_view SOUND_BOOSTERMATCHCOL = "music/boosterremovecol.wav";
inline constexpr std::string_view SOUND_BOOSTERMATCHL = "music/boosterremovel.wav";
inline constexpr std::string_view SOUND_BOOSTERREMOVEONE = "music/block.wav";
inline constexpr std::string_view SOUND_BOOSTERSAMECOLOR = "music/boosterremovesamecolor.wav";
inline constexpr std::string_view SOUND_REMOVE_GINGER = "music/ginger_break.wav";
inline constexpr std::string_view SOUND_REMOVE_MOUSE = "music/dragon_break.wav";
inline constexpr std::string_view SOUND_RANDOM_CHANGE_CHESS = "music/randomchange.wav";
inline constexpr std::string_view SOUND_SWALLOW_CHESS = "music/swallow.wav";
inline constexpr std::string_view SOUND_SWALLOW_EAT_CHESS = "music/swallow_eated.wav";
inline constexpr std::string_view SOUND_MOUSE_MOVE = "music/dragon_eating.wav";
inline constexpr std::string_view SOUND_CLOUD_REMOVE = "music/levelunlock.wav";
// MusicButtonUtil starts this track when the running scene is the game, and the next one in any
// other scene.
inline constexpr std::string_view MUSIC_GAMEBACKGROUND = "music/gamebackground.ogg";
inline constexpr std::string_view MUSIC_WORLDBACKGROUND = "music/worldbackground.ogg";
