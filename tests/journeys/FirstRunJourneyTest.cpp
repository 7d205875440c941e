// The game as a new player meets it, from an empty data folder, walked by the drive scripts in
// first-run/ (one script a start of the game, run in order on the same data folder).
//
// Adding to the journey when a screen lands: put its steps in the script where the player meets it
// (a tap on its button by name, then {"until": {"scene": ...}} or {"until": {"visible": ...}} for
// what it opens, an {"expect": ...} for what must show), and check here what the player would
// notice if it broke: a scene, a level's state, coins or lives in the lines. The complete dialog's
// next button goes back to the map, which opens the next level's start dialog there (where the
// second level's lesson begins). A later start plays levels 2 to 4 through their lessons and stops
// at the fifth level's start-dialog lesson. A lost level is played on a data folder of its own.
// The first level opens with its tutorial: the mask shows, the swap the hint search finds is
// refused, the taught swap (cells 59 and 50) is accepted, and then hint swaps play on to the win,
// however many the seed and the level take.

#include "tests/app/drive/DriveFixture.h"

#include "engine/UserDefault.h"
#include "script/shell/DataHelper.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::string script(const std::string& name)
{
    std::ifstream in(std::string(VEMKO_SOURCE_DIR) + "/tests/journeys/first-run/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The step (counted from 1) of the script that is `wanted`.
int stepOf(const std::string& text, const nlohmann::json& wanted)
{
    const nlohmann::json steps = nlohmann::json::parse(text)["steps"];
    const auto found = std::find(steps.begin(), steps.end(), wanted);
    EXPECT_NE(found, steps.end()) << "the script has " << wanted;
    return static_cast<int>(found - steps.begin()) + 1;
}

} // namespace

using FirstRun = DriveTest;

TEST_F(FirstRun, TitleStoryMapStartDialogAWonLevelThenLaterStartsKeepItAllAndTeachTheNextLevels)
{
    const Run start = toRun(Drive::run(arguments({}), script("1-first-start.json")));
    ASSERT_EQ(start.status, Drive::kAllHeld) << start.errors;
    const nlohmann::json& title = start.lines.back();
    EXPECT_EQ(title["scene"], "StartScene");
    EXPECT_EQ(title["coins"], firstRunGift()) << "a new player's gift";
    EXPECT_EQ(title["lives"], 5);

    const Run level = toRun(Drive::run(arguments({}), script("2-first-level.json")));
    ASSERT_EQ(level.status, Drive::kAllHeld) << level.errors;
    const auto line = [&level](int step) -> const nlohmann::json& { return level.lines.at(static_cast<std::size_t>(step - 1)); };
    const auto touchable = [&line](int step, const std::string& name) {
        const nlohmann::json& names = line(step)["touchable"];
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // The first press of play shows the story, whose skip button leads to the map, where only the
    // first level is open.
    EXPECT_EQ(line(4)["scene"], "CartoonScene");
    EXPECT_EQ(line(6)["scene"], "MapScene");
    EXPECT_TRUE(touchable(7, "mapLevelButton_1"));
    EXPECT_FALSE(touchable(7, "mapLevelButton_2"));
    // The start dialog's play takes a life.
    EXPECT_EQ(line(10)["scene"], "MapScene");
    EXPECT_EQ(line(10)["lives"], 5);
    EXPECT_EQ(line(12)["lives"], 4) << "a start costs a life";
    const nlohmann::json& before = line(13);
    EXPECT_EQ(before["level"], 1);
    EXPECT_EQ(before["score"], 0);
    // While the first lesson runs, only the taught swap is taken.
    EXPECT_EQ(line(15)["moves"], before["moves"]) << "a swap other than the taught one";
    EXPECT_EQ(line(15)["score"], 0);
    // The taught swap scores and spends a move.
    EXPECT_GT(line(16)["score"], line(15)["score"]);
    EXPECT_EQ(line(16)["moves"], line(15)["moves"].get<int>() - 1);
    const std::string played = script("2-first-level.json");
    const int won = stepOf(played, {{"expect", {{"levelState", "won"}}}});
    EXPECT_EQ(line(won)["levelState"], "won");
    const int coins = line(won)["coins"].get<int>();
    EXPECT_GT(coins, firstRunGift()) << "a won level pays coins";
    EXPECT_EQ(line(won)["lives"], 5) << "a win gives the life back";
    // What the complete dialog stored: the stars and the score of the win, the next level opened.
    const int tapNext = stepOf(played, {{"tap", "GameCompleteNextButton"}});
    UserDefault::load(dataFolder().string() + "/");
    EXPECT_GE(DataHelper::getLevelStar(1), 1);
    EXPECT_EQ(DataHelper::getLevelScore(1), line(tapNext - 1)["score"].get<int>());
    EXPECT_EQ(DataHelper::getLevelStar(2), 0);
    EXPECT_EQ(DataHelper::getCoin(), coins);
    // Its next button leads back to the map, where the next level opens by its reveal, and then
    // its start dialog opens.
    EXPECT_EQ(line(tapNext + 1)["scene"], "MapScene");
    EXPECT_FALSE(touchable(tapNext + 2, "mapLevelButton_2"));
    EXPECT_TRUE(touchable(tapNext + 3, "mapLevelButton_2"));
    EXPECT_EQ(line(tapNext + 5)["scene"], "MapScene");
    EXPECT_EQ(line(tapNext + 5)["lives"], 5);

    // The next start keeps the coins, the lives and the open levels, and play goes straight to
    // the map.
    const Run again = toRun(Drive::run(arguments({}), script("3-second-start.json")));
    ASSERT_EQ(again.status, Drive::kAllHeld) << again.errors;
    const auto next = [&again](int step) -> const nlohmann::json& { return again.lines.at(static_cast<std::size_t>(step - 1)); };
    EXPECT_EQ(next(2)["scene"], "StartScene");
    EXPECT_EQ(next(2)["coins"], coins) << "the coins of the win are kept";
    EXPECT_EQ(next(2)["lives"], 5);
    EXPECT_EQ(next(4)["scene"], "MapScene") << "the story shows once";
    const nlohmann::json& names = next(5)["touchable"];
    EXPECT_NE(std::find(names.begin(), names.end(), "mapLevelButton_2"), names.end());
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "GameConfig.json"));

    // Levels 2 to 4 played from the map: the lessons come in the order of the levels, the start
    // dialog's ones as it opens, each leaving the player only the taught button, and a booster
    // chosen in a start dialog's lesson is taken into the level.
    const Run lessons = toRun(Drive::run(arguments({}), script("4-start-dialog-lessons.json")));
    ASSERT_EQ(lessons.status, Drive::kAllHeld) << lessons.errors;
    struct Lesson {
        int level;  // 0: the start dialog on the map
        const char* only;
    };
    const Lesson taught[] = {
        {0, "PlayDialogBoosterHolder3"}, {2, "GameBoosterHolder1"},       {3, "GameBoosterHolder2"},
        {3, "GameBoosterHolder3"},       {0, "PlayDialogBoosterHolder1"}, {4, "TutorialOKButton"},
        {0, "PlayDialogBoosterHolder2"},
    };
    std::size_t seen = 0;
    for (std::size_t n = 0; n < lessons.lines.size(); ++n) {
        const nlohmann::json& at = lessons.lines[n];
        if (!at.contains("touchable") || at["touchable"].size() != 1)
            continue;
        ASSERT_LT(seen, std::size(taught)) << "a lesson too many at step " << n + 1;
        const Lesson& lesson = taught[seen++];
        EXPECT_EQ(at["touchable"][0], lesson.only) << "step " << n + 1;
        EXPECT_EQ(at.value("level", 0), lesson.level) << "step " << n + 1;
    }
    EXPECT_EQ(seen, std::size(taught));
    const auto inLevel = [&lessons](int number) -> const nlohmann::json& {
        const auto found = std::find_if(lessons.lines.begin(), lessons.lines.end(), [number](const nlohmann::json& at) {
            return at.value("level", 0) == number && at.contains("touchable");
        });
        EXPECT_NE(found, lessons.lines.end()) << "level " << number;
        return *found;
    };
    const nlohmann::json& given = line(13)["boosters"];
    EXPECT_EQ(inLevel(2)["boosters"]["addFiveMoves"], given["addFiveMoves"].get<int>() - 1);
    EXPECT_EQ(inLevel(4)["boosters"]["cake"], given["cake"].get<int>() - 1);
    EXPECT_EQ(lessons.lines.back()["lives"], 5) << "every level won";
}

// Moves spent with the target unmet: the offer of more moves shows; closed, the failed dialog tells
// why, and trying again plays the level anew for one of the lives, which the save keeps.
TEST_F(FirstRun, ALostLevelOffersMovesThenTellsWhyAndTryingAgainCostsALife)
{
    const Run lost = toRun(Drive::run(arguments({"--level", "9"}), script("5-level-lost.json")));
    ASSERT_EQ(lost.status, Drive::kAllHeld) << lost.errors;
    const nlohmann::json& again = lost.lines.back();
    EXPECT_EQ(again["levelState"], "playing");
    EXPECT_EQ(again["lives"], 4);
    EXPECT_EQ(again["coins"], firstRunGift()) << "a lost level pays nothing";
    UserDefault::load(dataFolder().string() + "/");
    EXPECT_EQ(DataHelper::getLifeCount(), 4);
    EXPECT_LT(DataHelper::getLevelStar(9), 1);
}
