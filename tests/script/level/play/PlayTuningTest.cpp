/*
 * Checks that PlayTuning::fromConfig accepts the game configuration in the assets folder and
 * throws on a bad random-change entry. A reader function hands GameConfig the text for a file
 * name; the second test wraps that reader to alter the text on the way.
 */
#include "script/level/play/PlayTuning.h"

#include "script/shell/GameConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::optional<std::string> shipped(const std::string& name)
{
    std::ifstream in(std::string(VEMKO_SOURCE_DIR) + "/assets/hd/" + name);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlayTuningTest, ReadsTheShippedTuning)
{
    GameConfig config(shipped, shipped);
    const PlayTuning tuning = PlayTuning::fromConfig(config);
    EXPECT_GT(tuning.chessDropTime, 0);
    EXPECT_GT(tuning.board.chessRemoveTime, 0);
    EXPECT_GT(tuning.shuffleScaleTime, 0);
    EXPECT_GT(tuning.generateMouseSteps, 0);
    EXPECT_GT(tuning.scoreBounceStar, 0);
    EXPECT_EQ(tuning.randomChange.size(), 6u);
    EXPECT_EQ(tuning.randomChange.at("1006"), 1001);
}

TEST(PlayTuningTest, RefusesARandomChangeEntryThatIsNoPieceId)
{
    auto reader = [](const std::string&) -> std::optional<std::string> {
        std::string text = *shipped("gameconfig.json");
        const auto table = text.find('{', text.find("\"RandomChange\""));
        // Inserting right after the opening brace, with a trailing comma, keeps the JSON valid
        // because other entries follow.
        text.insert(table + 1, "\"1007\": \"x\", ");
        return text;
    };
    GameConfig config(reader, reader);
    // Shows that the table could still be read, so the throw below comes from fromConfig and not
    // from broken JSON.
    ASSERT_TRUE(config.Get("RandomChange"));
    EXPECT_ANY_THROW(PlayTuning::fromConfig(config));
}

} // namespace
