/*
 * Runs whole scripts through Drive::run and checks the status, the JSON line of each finished step
 * and the message on standard error. A table holds the runs that must stop with an error; the
 * tests after it cover failed expectations, swaps, repeatability, drags and screenshots. The
 * fixture puts the data folder and the seed before a test's own flags and parses the printed
 * lines, so the line of step n is at index n - 1. A step that stops the run leaves no line.
 */
#include "DriveFixture.h"

#include "app/drive/DriveSession.h"
#include "app/drive/GameProbe.h"
#include "engine/UiLayoutParser.h"
#include "platform/core/Director.h"
#include "script/level/LevelViewer.h"
#include "script/level/sim/HintMove.h"
#include "script/level/sim/LevelTouches.h"

#include <SDL_image.h>

namespace {

using nlohmann::json;

struct FailingRun {
    const char* name;
    json steps;
    std::vector<std::string> arguments;
    const char* says;        // part of the message on standard error
    std::size_t linesBefore;  // lines printed before the step that failed
};

// The line counts tell when a run was stopped. In UnknownName step 1 runs and prints before step 2
// fails, which gives 1. In BadStep the fault is in step 2 as well, yet the count is 0: the script
// is checked as a whole before its first step runs.
const FailingRun kFailingRuns[] = {
    {"UnknownName", json::parse(R"([{"wait": 0.1}, {"tap": "noSuchButton"}])"), {},
     "step 2: no visible object is named \"noSuchButton\"", 1},
    // Visible itself, in a panel the level keeps hidden (the bomb counter of a level without bombs).
    {"ObjectInAHiddenPanel", json::parse(R"([{"tap": "HeadPanel"}, {"tap": "ChessBoomIcon"}])"), {"--level", "1"},
     "step 2: no visible object is named \"ChessBoomIcon\"", 1},
    {"TimeOut", json::parse(R"([{"until": {"scene": "MapScene"}, "timeout": 2}])"), {},
     "step 1: time-out: {\"scene\":\"MapScene\"} did not hold within 2 s (the scene is StartScene)", 0},
    {"SwapWithoutALevel", json::parse(R"([{"swap": "hint"}])"), {}, "step 1: no level is being played", 0},
    {"SwapOffTheBoard", json::parse(R"([{"swap": [1, 95]}])"), {"--level", "1"}, "step 1: the board has cells 1 to 90",
     0},
    {"ScreenshotNowhere", json::parse(R"([{"screenshot": "/nonexistent/folder/x.png"}])"), {},
     "step 1: cannot save the screenshot", 0},
    {"BadStep", json::parse(R"([{"wait": 1}, {"wait": 1, "tap": "x"}])"), {}, "step 2: has two actions", 0},
    {"LevelPastTheLast", json::parse(R"([{"wait": 1}])"), {"--level", "61"},
     "--level 61: there is no such level; the game has levels 1 to 60", 0},
    {"BadArgument", json::parse(R"([{"wait": 1}])"), {"--size", "big"}, "bad value for --size", 0},
};

class DriveErrors : public DriveTest, public ::testing::WithParamInterface<FailingRun> {};

// The screen point of a cell of the running level, in the layout's design coordinates.
json designPointOf(int cell)
{
    // Needs a running level, as the instance is dereferenced. Dividing by the layout scale undoes
    // the step from design to screen coordinates: at a scale of 0.25, screen x 135 is design x
    // 540.
    const platform::Vec2 screen = LevelTouches::cellPoint(*LevelViewer::instance(), cell);
    return {screen.x / UiLayoutParser::XScale, screen.y / UiLayoutParser::YScale};
}

} // namespace

TEST_P(DriveErrors, StopTheRunWithStatusTwoAndAMessageNamingTheStep)
{
    const Run run = drive(GetParam().steps, GetParam().arguments);
    EXPECT_EQ(run.status, Drive::kBadRun);
    EXPECT_NE(run.errors.find(GetParam().says), std::string::npos) << run.errors;
    // A wrong count here means that a step ran that should not have, or that the failing step
    // printed a line of its own.
    EXPECT_EQ(run.lines.size(), GetParam().linesBefore);
}

// The entry's name becomes the end of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Runs, DriveErrors, ::testing::ValuesIn(kFailingRuns),
                         [](const auto& info) { return std::string(info.param.name); });

using DriveRun = DriveTest;

TEST_F(DriveRun, AFailedExpectationIsReportedAndTheRunGoesOn)
{
    const Run run = drive(json::parse(R"([
        {"expect": {"scene": "StartScene"}},
        {"expect": {"levelState": "playing"}},
        {"wait": 0.5, "list": true}
    ])"));
    // A failed expectation has a status of its own, apart from kBadRun, and step 3 still prints
    // its line.
    EXPECT_EQ(run.status, Drive::kNotAsExpected);
    EXPECT_NE(run.errors.find("step 2: expected {\"levelState\":\"playing\"}, which does not hold"), std::string::npos)
        << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    // The whole object is compared, so a field too many fails as well: outside a level the line
    // must carry no level, moves or score.
    json first = json::parse(R"({"step": 1, "action": "expect", "scene": "StartScene", "lives": 5, "held": true})");
    // The gift is read from the packaged tuning, so a change of that number does not break the
    // test.
    first["coins"] = firstRunGift();
    EXPECT_EQ(run.lines[0], first);
    EXPECT_EQ(run.lines[1]["held"], false);
    // Arrays compare in order, so the touchable names must come sorted as they stand here. A wait
    // step has no "held" field.
    json third = json::parse(R"({"step": 3, "action": "wait", "scene": "StartScene", "lives": 5,
        "touchable": ["ConnectButton", "StartMusicEnableButton", "StartScenePlayButton", "StartSoundEnableButton"]})");
    third["coins"] = firstRunGift();
    EXPECT_EQ(run.lines[2], third);
}

TEST_F(DriveRun, HintSwapsPlayTheLevelAndItsLinesFollowThem)
{
    const Run run = drive(json::parse(R"([
        {"expect": {"levelState": "playing"}},
        {"swap": "hint"},
        {"swap": "hint"},
        {"key": "back"}
    ])"), {"--level", "2"});
    ASSERT_EQ(run.status, Drive::kAllHeld) << run.errors;
    ASSERT_EQ(run.lines.size(), 4u);
    const json& start = run.lines[0];
    EXPECT_EQ(start["scene"], "GameScene");
    EXPECT_EQ(start["level"], 2);
    EXPECT_EQ(start["levelState"], "playing");
    EXPECT_EQ(start["score"], 0);
    for (std::size_t swap = 1; swap <= 2; ++swap) {
        EXPECT_EQ(run.lines[swap]["moves"], start["moves"].get<int>() - static_cast<int>(swap));
        EXPECT_GT(run.lines[swap]["score"], run.lines[swap - 1]["score"]);
    }
}

// However many swaps the seed and the tuning take, the step ends with the level and the next
// swap finds it over.
TEST_F(DriveRun, HintSwapsToTheEndStopWhenTheLevelIsOver)
{
    const Run run = drive(json::parse(R"([{"swap": "hints"}, {"swap": "hint"}])"), {"--level", "2"});
    // The second step is refused and prints nothing, so one line is right. The assertion also
    // guards the access to lines[0] below.
    ASSERT_EQ(run.lines.size(), 1u) << run.errors;
    EXPECT_NE(run.lines[0]["levelState"], "playing");
    EXPECT_EQ(run.status, Drive::kBadRun);
    EXPECT_NE(run.errors.find("the level is over"), std::string::npos) << run.errors;
}

TEST_F(DriveRun, TheSameScriptSeedAndEmptyDataFolderGiveTheSameLines)
{
    const json steps = json::parse(R"([
        {"swap": "hint"}, {"swap": "hint"}, {"swap": "hint"}, {"wait": 2, "list": true}, {"swap": "hint"}
    ])");
    // Two data folders, because a shared one would let the second run start from the save the
    // first run wrote.
    const Run first = drive(steps, {"--level", "3"}, "first");
    const Run second = drive(steps, {"--level", "3"}, "second");
    ASSERT_EQ(first.status, Drive::kAllHeld) << first.errors;
    // The lines are compared whole, so moves, score, coins and the list of touchable names must
    // all repeat.
    EXPECT_EQ(first.lines, second.lines);
}

// In one process as in two: a run starts from its own data folder, not from what the last one left.
TEST_F(DriveRun, EachRunStartsFromItsOwnDataFolder)
{
    // The first level's first swap is the one its tutorial teaches.
    const json win = json::parse(R"([{"swap": [59, 50]}, {"swap": "hints"}, {"expect": {"levelState": "won"}}])");
    const Run won = drive(win, {"--level", "1"}, "played");
    ASSERT_EQ(won.status, Drive::kAllHeld) << won.errors;
    // The first run has to end with more coins than the gift; otherwise the comparison with the
    // fresh run could not tell a leftover balance from a new one.
    EXPECT_GT(won.lines.back()["coins"], firstRunGift()) << "a won level pays coins";
    const Run fresh = drive(json::parse(R"([{"wait": 0.1}])"), {}, "fresh");
    ASSERT_EQ(fresh.status, Drive::kAllHeld) << fresh.errors;
    EXPECT_EQ(fresh.lines.back()["coins"], firstRunGift()) << "the title's gift, and nothing from the last run";
}

// A drag in design coordinates, as a script author reads them off the layout, lands on the cells
// under them: the swap the hint shows spends a move (on the second level: the first one teaches
// its own swap).
TEST_F(DriveRun, ADragInDesignCoordinatesSwapsTheCellsUnderIt)
{
    json from, to;
    {
        // The probe uses the same seed and level as the drive below, and an empty folder of its
        // own, so the move found here also fits the board the drive will meet.
        const std::optional<StartupOptions> startup = Main::parseCommandLine(arguments({"--level", "2"}, "probe"));
        ASSERT_TRUE(startup);
        // The session ends with this block, before Drive::run starts a game of its own; only the
        // two points outlive it.
        DriveSession session(*startup);
        // The level must exist and take touches before the hint is looked up. The first half of
        // the condition keeps the second from dereferencing a level that is not there yet.
        ASSERT_TRUE(platform::Director::instance().runUntil(
            [] { return GameProbe::level() && LevelTouches::takesTouch(*LevelViewer::instance()); }, 60));
        const std::optional<std::pair<int, int>> move = HintMove::find(LevelViewer::instance()->leveldata());
        ASSERT_TRUE(move);
        from = designPointOf(move->first);
        to = designPointOf(move->second);
    }
    // A braced list of pairs that start with a string becomes a JSON object, which makes each step
    // one, while {from, to} stays an array of two points. The first wait lets the level become
    // playable, and the last one lets the swap play out before its line is read.
    const Run run = drive(json::array({{{"wait", 5}}, {{"drag", {from, to}}, {"seconds", 0.2}}, {{"wait", 5}}}),
                          {"--level", "2"});
    ASSERT_EQ(run.status, Drive::kAllHeld) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    // The lines of the two waits are compared, not the line of the drag, which is written before
    // the time of the last wait has passed.
    EXPECT_EQ(run.lines[2]["moves"], run.lines[0]["moves"].get<int>() - 1);
    EXPECT_GT(run.lines[2]["score"], 0);
}

TEST_F(DriveRun, AScreenshotSavesWhatTheScreenShows)
{
    const std::filesystem::path picture = folder / "level.png";
    const Run run = drive(json::array({{{"wait", 3}}, {{"screenshot", picture.string()}}}),
                          {"--level", "1", "--size", "270x480"});
    ASSERT_EQ(run.status, Drive::kAllHeld) << run.errors;
    SDL_Surface* frame = IMG_Load(picture.c_str());
    ASSERT_TRUE(frame) << IMG_GetError();
    EXPECT_EQ(frame->w, 270);
    EXPECT_EQ(frame->h, 480);
    // The board fills the middle of the screen; the clear colour is black.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    // After the conversion the bytes of a pixel are red, green, blue and alpha in that order,
    // whatever format the picture was loaded in.
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    int coloured = 0;
    // An 80 x 80 square around the centre of the 270 x 480 picture, (135, 240): x runs from 95 to
    // 174 and y from 200 to 279.
    for (int y = 200; y < 280; ++y) {
        for (int x = 95; x < 175; ++x) {
            // Rows are pitch bytes apart, which can be more than width times 4.
            const Uint8* p = pixels + y * rgba->pitch + x * 4;
            // The threshold lets nearly black pixels count as black: (20, 20, 20) adds up to 60
            // and is not counted, (21, 20, 20) is.
            coloured += (p[0] + p[1] + p[2]) > 60 ? 1 : 0;
        }
    }
    // More than 3200 of the 6400 pixels must be coloured, so a blank frame fails while dark parts
    // of the board are allowed.
    EXPECT_GT(coloured, 80 * 80 / 2);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(frame);
}
