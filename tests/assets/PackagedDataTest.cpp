/*
 * Checks the packaged JSON data for the rules the tests spell out: action sequences, game
 * configuration, boosters, map decorations, virtual players, social settings and board animation
 * groups. Tests load documents by name through the shared index, and some cross-check names
 * against indexed frames, animations or sequences. ASSERT guards the shape that later lines depend
 * on, while EXPECT and the problem lists let a test go on and report more. Two parameterised
 * suites take their cases from tables, so extending a table extends the tests.
 */
#include "PackagedAssets.h"

#include <fstream>
#include <map>
#include <set>

namespace {

using nlohmann::json;

// Keys each action type needs (the action file's schema).
const std::map<std::string, std::vector<std::string>>& actionKeys() {
    // An empty list marks a known type that needs no parameters, such as Show. A type absent from
    // this table is reported as unknown, so a new action type needs a row here.
    static const std::map<std::string, std::vector<std::string>> keys = {
        {"RotateTo", {"time", "angle"}},          {"RotateBy", {"time", "angle"}},
        {"MoveTo", {"time", "MoveToX", "MoveToY"}}, {"MoveBy", {"time", "MoveByX", "MoveByY"}},
        {"ScaleTo", {"time", "ScaleXTo", "ScaleYTo"}}, {"ScaleBy", {"time", "ScaleBy"}},
        {"FadeIn", {"time"}},                     {"FadeOut", {"time"}},
        {"FadeTo", {"time", "FadeTo"}},           {"DelayTime", {"time"}},
        {"TintTo", {"time", "TintTo"}},           {"TintBy", {"time", "TintByR", "TintByG", "TintByB"}},
        {"FlipX", {"FlipX"}},                     {"FlipY", {"FlipY"}},
        {"Place", {"PlaceX", "PlaceY"}},          {"Show", {}},
        {"Hide", {}},                             {"ToggleVisibility", {}},
        {"RemoveSelf", {"CleanUp"}},              {"Blink", {"Duration", "Blinks"}},
        {"MoveIn", {"MoveInTime", "MoveInDirection", "UseBounceOut"}},
        {"MoveOut", {"MoveOutTime", "MoveOutDirection"}},
    };
    return keys;
}

// Helpers for reading one named sequence out of the action file. visibleAtEnd and runTime use
// operator[] on a const json, which requires the key to exist, so they must be given a sequence
// with "actions", and each step given to visibleAtEnd needs a "type".
class ActionData : public PackagedAssets {
protected:
    // Returns a copy of the first record with this name. The result is null both when the file
    // cannot be read as a list and when no record matches, so callers check is_null() before going
    // on.
    static json sequenceNamed(const std::string& name) {
        auto doc = assets().json("actiondata.json");
        if (doc && doc->is_array()) {
            for (const auto& s : *doc) {
                if (s.value("name", std::string()) == name) return s;
            }
        }
        return json();
    }
    // Visibility after the sequence ends: the last Show or Hide step wins.
    static std::optional<bool> visibleAtEnd(const json& sequence) {
        // Stays without a value when no Show or Hide occurs, which equals neither true nor false
        // in the comparison. Steps Hide, MoveBy, Show give true; fades do not count.
        std::optional<bool> visible;
        for (const auto& a : sequence["actions"]) {
            if (a["type"] == "Show") visible = true;
            if (a["type"] == "Hide") visible = false;
        }
        return visible;
    }
    // Adds up the steps as if they run one after another. A MoveInTime of 0.5 followed by a
    // DelayTime of 1.0 and a RemoveSelf gives 1.5, because a step with none of the three keys adds
    // nothing.
    static double runTime(const json& sequence) {
        double t = 0;
        for (const auto& a : sequence["actions"]) {
            for (const char* key : {"time", "MoveInTime", "MoveOutTime"}) t += a.value(key, 0.0);
        }
        return t;
    }
};

TEST_F(ActionData, EveryRecordFollowsTheSchema) {
    auto doc = assets().json("actiondata.json");
    ASSERT_TRUE(doc && doc->is_array());
    std::vector<std::string> problems;
    std::set<std::string> ids, names;
    for (const auto& s : *doc) {
        // The type is tested before get, which would throw on a number. An absent id becomes empty
        // and is reported with the other required fields below.
        std::string id = s.contains("id") && s["id"].is_string() ? s["id"].get<std::string>() : "";
        // Each contains() must come before its operator[], since reading an absent key of a const
        // json is not allowed.
        if (id.empty() || !s.contains("name") || !s["name"].is_string() || !s.contains("loop") || !s["loop"].is_boolean() ||
            !s.contains("actions") || !s["actions"].is_array()) {
            problems.push_back("record " + s.dump() .substr(0, 60) + " lacks id, name, loop or actions");
            continue;
        }
        // insert().second is false when the value was already in the set, which is how duplicates
        // are found here and in the tests below.
        if (!ids.insert(id).second) problems.push_back("id " + id + " used twice");
        std::string name = s["name"];
        // Records named "unknown" may repeat; other names must be unique because sequenceNamed
        // stops at the first match.
        if (name != "unknown" && !names.insert(name).second) problems.push_back("name " + name + " used twice");
        for (const auto& a : s["actions"]) {
            // A step without a type is looked up as the empty string, finds no row and is reported
            // as "(none)".
            auto it = actionKeys().find(a.value("type", std::string()));
            if (it == actionKeys().end()) {
                problems.push_back(name + ": unknown action type " + a.value("type", std::string("(none)")));
                continue;
            }
            for (const std::string& key : it->second) {
                // Only the presence of a parameter is checked, not its type or range.
                if (!a.contains(key)) problems.push_back(name + ": " + it->first + " without " + key);
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

// One row of the visibility table: a sequence name and the state its node must be left in.
struct VisibilityCase {
    const char* sequence;
    bool visible;
};

class SequenceVisibility : public ActionData, public ::testing::WithParamInterface<VisibilityCase> {};

// Dialogs count as open while visible; panels and stars must actually appear.
TEST_P(SequenceVisibility, LeavesTheNodeAsTheGameExpects) {
    json s = sequenceNamed(GetParam().sequence);
    ASSERT_FALSE(s.is_null()) << GetParam().sequence;
    // Comparing with an optional makes a sequence that never sets visibility fail for both
    // expected values.
    EXPECT_EQ(visibleAtEnd(s), std::optional<bool>(GetParam().visible)) << GetParam().sequence;
}

INSTANTIATE_TEST_SUITE_P(Sequences, SequenceVisibility,
                         ::testing::Values(VisibilityCase{"GameOverDialogShow", true}, VisibilityCase{"GameOverDialogHide", false},
                                           VisibilityCase{"FillStar", true}, VisibilityCase{"flyJewelMoveIn", true},
                                           VisibilityCase{"TargetDialogMoveIn", true}, VisibilityCase{"starAction", true}));

TEST_F(ActionData, FloatingScoreRemovesItself) {
    json s = sequenceNamed("GameScoreRemove");
    ASSERT_FALSE(s.is_null());
    // back() is undefined on an empty array, so this has to stop the test first.
    ASSERT_FALSE(s["actions"].empty());
    // The removal must be the last step: steps placed after it would follow the removal of their
    // own node.
    EXPECT_EQ(s["actions"].back()["type"], "RemoveSelf");
    EXPECT_FALSE(s["loop"].get<bool>());
}

// Sequences whose end or run time drives the game must end.
TEST_F(ActionData, TurnDrivingSequencesEndInTime) {
    const char* names[] = {"GameOverDialogShow", "GameOverDialogHide", "ChessDropPop", "ChessboardMoveInFromUp",
                           "ChessboardMoveInFromRight", "TargetDialogMoveIn", "TargetDialogMoveOut", "NicePopAnimation",
                           "MatchCompletePopAnimation", "GameScoreRemove", "flyJewelMoveIn", "flyJewelMoveOut",
                           "boosterBeginAction", "starAction", "unLockCloudAction", "scaleToHide", "scaleToNormal",
                           "MoveLabelAnimation", "FillStar", "HighScoreMarkAction", "settingScaleToBig",
                           "settingButtonScaleToSmall"};
    for (const char* name : names) {
        json s = sequenceNamed(name);
        // A name that is not found ends the whole test here, since the helpers below cannot work
        // on null; the other checks let the loop carry on to the next name.
        ASSERT_FALSE(s.is_null()) << name;
        EXPECT_FALSE(s["loop"].get<bool>()) << name << " loops";
        EXPECT_GT(runTime(s), 0.0) << name << " takes no time";
        // Both bounds are exclusive: a sequence adding up to exactly 3.0 seconds fails, as does
        // one of 0.
        EXPECT_LT(runTime(s), 3.0) << name << " holds the game up";
    }
}

class GameConfig : public PackagedAssets {
protected:
    // Parses the file again on each call and hands out a separate copy, or null if it cannot be
    // read. The tests keep it non-const, so operator[] on an absent key adds a null to that copy
    // only and cannot affect another test.
    static json config() { return assets().json("gameconfig.json").value_or(json()); }
};

TEST_F(GameConfig, HoldsEveryKeyTheGameReads) {
    json c = config();
    ASSERT_TRUE(c.is_object());
    // The key list comes from the source tree, not from the asset folder, and is read as words
    // separated by white space.
    std::ifstream in(std::string(VEMKO_SOURCE_DIR) + "/tests/assets/gameconfig_keys.txt");
    std::vector<std::string> missing;
    std::string key;
    int count = 0;
    while (in >> key) {
        ++count;
        if (!c.contains(key)) missing.push_back(key);
    }
    // An unopened or shortened list would otherwise leave nothing missing and pass. Adding a key
    // to the list means raising this number as well.
    EXPECT_EQ(count, 77);
    EXPECT_TRUE(missing.empty()) << listing(missing);
    EXPECT_EQ(c["GridColumn"], 9);
    EXPECT_EQ(c["GridRow"], 10);
}

TEST_F(GameConfig, PictureNamesAreFrames) {
    json c = config();
    // Absent names are collected as empty strings, so they show up below as "(empty name)" rather
    // than being skipped.
    std::vector<std::string> names = {c.value("CompleteSprite", std::string())};
    // value() supplies a default only for a field inside an object; it throws if the tier itself
    // is absent, because operator[] then gives null.
    for (const char* tier : {"DeliciousScore", "YammyScore", "GreatScore", "NiceScore"}) names.push_back(c[tier].value("popSprite", std::string()));
    for (const char* fail : {"Fail_No_Moves", "Fail_Ginger_Top", "Fail_Boom_Explosion", "Fail_Cant_Shuffle"}) names.push_back(c[fail].value("res", std::string()));
    for (const auto& [slot, pack] : c["buyCoinCount"].items()) {
        names.push_back(pack.value("coinRes", std::string()));
        // The mark picture is optional, so it is checked only for packs that name one.
        if (pack.contains("coinMarkRes")) names.push_back(pack["coinMarkRes"]);
    }
    std::vector<std::string> missing;
    for (const std::string& n : names) {
        if (!assets().hasFrame(n)) missing.push_back(n.empty() ? "(empty name)" : n);
    }
    EXPECT_TRUE(missing.empty()) << listing(missing);
}

TEST_F(GameConfig, ValuesAreConsistent) {
    json c = config();
    // Praise tiers are tried from the highest down.
    EXPECT_GT(c["DeliciousScore"]["score"], c["YammyScore"]["score"]);
    EXPECT_GT(c["YammyScore"]["score"], c["GreatScore"]["score"]);
    EXPECT_GT(c["GreatScore"]["score"], c["NiceScore"]["score"]);
    // Starting from 0 makes the first level at least 1, and each later one must be larger than the
    // one before: 15, 30, 30 fails at the third entry.
    int previous = 0;
    for (const auto& level : c["CloudConfig"]) {
        EXPECT_GT(level.get<int>(), previous);
        EXPECT_LE(level.get<int>(), c["TotalLevelCount"].get<int>());
        previous = level;
    }
    // The colour ids allowed on both sides of RandomChange. Its keys are text and its values
    // numbers, hence the to_string below: "1001" to 1003 passes, "1001" to 1007 does not.
    std::set<std::string> colours = {"1001", "1002", "1003", "1004", "1005", "1006"};
    for (const auto& [from, to] : c["RandomChange"].items()) {
        EXPECT_TRUE(colours.count(from)) << from;
        EXPECT_TRUE(colours.count(std::to_string(to.get<int>()))) << to;
    }
    std::set<std::string> skus;
    for (const auto& [slot, pack] : c["buyCoinCount"].items()) {
        EXPECT_TRUE(skus.insert(pack["sku"].get<std::string>()).second) << "sku used twice";
        EXPECT_GT(pack["count"].get<int>(), 0);
    }
}

// The game has to run offline: servers are placeholders on the loopback address.
TEST_F(GameConfig, ServersStayOnTheLoopback) {
    json c = config();
    for (const char* key : {"StracyServer", "LogServer", "AppServer"}) {
        // rfind with position 0 can match only at the start of the text, so it returns 0 for a
        // server that begins with the loopback address, with or without a port after it, and npos
        // otherwise.
        EXPECT_EQ(c[key].get<std::string>().rfind("127.0.0.1", 0), 0u) << key;
    }
    EXPECT_FALSE(c.contains("DebugServer")) << "a shipped debugger host would open the game to remote scripts";
}

TEST_F(PackagedAssets, BoosterCatalogueMatchesItsScreens) {
    auto cb = assets().json("chartbooster.json");
    ASSERT_TRUE(cb && cb->is_object());
    // The names each list may offer: "booster" and "overbooster" share the first set,
    // "gameBooster" uses the second. A new booster has to be added here as well as to the
    // catalogue.
    const std::set<std::string> preLevel = {"cake", "addFiveMoves", "putRemoveNine"};
    const std::set<std::string> inLevel = {"matchLRow", "matchLCol", "removeNine", "removeOneChess", "removeSameColor"};
    std::vector<std::string> problems;
    for (const auto& [list, allowed] : std::vector<std::pair<std::string, std::set<std::string>>>{
             {"booster", preLevel}, {"overbooster", preLevel}, {"gameBooster", inLevel}}) {
        for (const auto& entry : (*cb)[list]) {
            std::string name = entry.value("name", std::string());
            if (!allowed.count(name)) problems.push_back(list + " offers " + name);
            if (entry.value("holder", std::string()).empty()) problems.push_back(list + ": " + name + " without holder");
            // A booster's details sit at the top level of the same document under its name. If
            // they are absent, operator[] adds a null, which the next check reports; the continue
            // is needed because value() throws on null.
            const json& b = (*cb)[name];
            if (!b.is_object()) {
                problems.push_back(name + " has no catalogue entry");
                continue;
            }
            if (!assets().hasFrame(b.value("icon", std::string()))) problems.push_back(name + ": icon is not a frame");
            for (const char* key : {"enablelevel", "count", "cost"}) {
                // b is const, so contains() has to guard the operator[] after it.
                if (!b.contains(key) || !b[key].is_number()) problems.push_back(name + ": " + key + " not a number");
            }
            for (const char* key : {"pkgTile", "explain"}) {
                if (!b.contains(key) || !b[key].is_string()) problems.push_back(name + ": " + key + " not text");
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

TEST_F(PackagedAssets, MapDecorationsResolve) {
    auto doc = assets().json("map_animation.json");
    ASSERT_TRUE(doc && doc->is_array());
    // If the action file cannot be read the set of names stays empty, and each decoration that has
    // an action is then reported.
    auto actions = assets().json("actiondata.json").value_or(json::array());
    std::set<std::string> sequenceNames;
    for (const auto& s : actions) sequenceNames.insert(s.value("name", std::string()));
    std::vector<std::string> problems;
    for (const auto& d : *doc) {
        std::string res = d.value("res", std::string());
        // The resource name serves twice: for "flag", flag.json must be found in the search
        // folders and must hold an animation that is also named "flag".
        auto set = assets().json(res + ".json");
        bool holds = false;
        if (set && set->contains("animations")) {
            for (const auto& a : (*set)["animations"]) holds = holds || a.value("name", std::string()) == res;
        }
        if (!holds) problems.push_back(res + ".json does not hold the animation " + res);
        // An action is optional, but one that is given must name a known sequence.
        if (d.contains("action") && !sequenceNames.count(d["action"].get<std::string>())) problems.push_back(res + ": unknown action");
        if (d.value("name", std::string()).empty()) problems.push_back(res + ": no marker name");
    }
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

// Collects 6 bits per digit and writes a byte once at least 8 are waiting. For "TQ==", T is 19 and
// Q is 16, so value is 19 * 64 + 16 = 1232 with 12 bits; shifting right by 4 gives 77, the letter
// M, and the padding ends the loop with the 4 spare bits dropped. A character outside the
// alphabet, even a line break, makes the whole result empty.
std::string decodeBase64(const std::string& text) {
    static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        size_t d = digits.find(c);
        if (d == std::string::npos) return "";
        // Old bits are never cleared: they move out at the top of the unsigned value, and the 0xFF
        // mask below keeps them out of the output.
        value = (value << 6) | unsigned(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((value >> bits) & 0xFF);
        }
    }
    return out;
}

TEST_F(PackagedAssets, VirtualPlayersHaveUniqueIdsAndPictures) {
    auto doc = assets().json("localVirtualPlayer.json");
    ASSERT_TRUE(doc && doc->is_array());
    EXPECT_GE(doc->size(), 3u);
    std::set<std::string> sids;
    for (const auto& p : *doc) {
        EXPECT_FALSE(p.value("name", std::string()).empty());
        EXPECT_TRUE(sids.insert(p.value("sid", std::string())).second) << "sid used twice";
        std::string icon = decodeBase64(p.value("icon", std::string()));
        // An icon that is absent or fails to decode is an empty string here, so it fails this
        // comparison and the player's name is printed. Only the PNG signature is checked, not the
        // picture itself.
        EXPECT_EQ(icon.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << p.value("name", std::string());
    }
}

TEST_F(PackagedAssets, SocialTestSettingsHaveTheirTypes) {
    auto doc = assets().json("socialtest.json");
    ASSERT_TRUE(doc && doc->is_object());
    // An absent setting reads as null, which is none of the expected types, so these lines check
    // presence and type together.
    EXPECT_TRUE((*doc)["LoginSuccess"].is_boolean());
    EXPECT_TRUE((*doc)["LoginTimeDelay"].is_number());
    EXPECT_TRUE((*doc)["FriendsInfo"].is_array());
    EXPECT_TRUE((*doc)["UserIconData"].is_array());
    EXPECT_TRUE((*doc)["PurchaseItemSuccess"].is_number());
    // A simulated log-in that succeeds needs the profile it hands over.
    if ((*doc)["LoginSuccess"].get<bool>()) {
        // contains() is false on null, so an absent profile fails in the same way as one without a
        // sid.
        EXPECT_TRUE((*doc)["FacebookPlayerInfo"].contains("sid"));
    }
}

// One row of the group table: a set file name without its folder, and the animations it must hold.
struct BatchGroup {
    const char* setFile;
    std::vector<std::string> animations;
};

class BoardBatches : public PackagedAssets, public ::testing::WithParamInterface<BatchGroup> {};

// Each board batch group is one set file holding exactly that group's animations.
TEST_P(BoardBatches, HoldExactlyTheirGroup) {
    const BatchGroup& g = GetParam();
    // Sets make the order of animations and repeated names irrelevant to the comparison.
    std::set<std::string> expected(g.animations.begin(), g.animations.end()), actual;
    for (const AnimationSetInfo& s : assets().animationSets()) {
        // Only the file name is compared, so sets of the same name in different folders would be
        // merged. If none matches, actual stays empty and the test fails.
        if (s.file.filename() == g.setFile) {
            for (const AnimationInfo& a : s.animations) actual.insert(a.name);
        }
    }
    // Equality catches both directions: an animation gone from the set and one added to it without
    // a matching change in the table.
    EXPECT_EQ(actual, expected) << g.setFile;
}

// Moving an animation from one set file to another means moving its name between these rows too.
INSTANTIATE_TEST_SUITE_P(
    Groups, BoardBatches,
    ::testing::Values(
        BatchGroup{"normal_chess.a2", {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1009", "1103", "1101", "1102",
                                       "1104", "11041", "11042", "6101", "6102", "6108", "6103", "6109", "6105",
                                       "chocolatemaker", "drop"}},
        BatchGroup{"gingermanNormal.a2", {"1001-1", "1002-1", "1003-1", "1004-1", "1005-1", "1006-1"}},
        BatchGroup{"gingermanClimb.a2", {"1001-2", "1002-2", "1003-2", "1004-2", "1005-2", "1006-2"}},
        BatchGroup{"boom.a2", {"boom_1001", "boom_1002", "boom_1003", "boom_1004", "boom_1005", "boom_1006"}},
        BatchGroup{"transport.a2", {"transport1", "transport2"}},
        BatchGroup{"chessEffect.a2", {"removeCol", "removeMatrix", "removeRow"}},
        BatchGroup{"lock.a2", {"6104"}}, BatchGroup{"randomChange.a2", {"6110"}},
        BatchGroup{"special_task_fly_icon.a2", {"6106", "6107", "6112"}}, BatchGroup{"swallow_chess.a2", {"6111"}}));

}  // namespace
