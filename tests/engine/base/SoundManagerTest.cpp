/*
 * Drives the sound manager against a fake player and a fake clock, and checks which effects it
 * unloads and how it handles play ids that arrive late. The player's callbacks append to the
 * fixture's vectors, so a test plays some names and then reads what was unloaded, paused or
 * stopped. With openSL set the cache is bounded by a count of effects, otherwise by their total
 * bytes.
 */
#include "engine/SoundManager.h"
#include "engine/ScriptError.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

// A recording audio engine, file sizes by name and a clock the test moves.
class SoundCache : public ::testing::Test {
protected:
    // The lambdas capture the fixture, so a test can change nextId or sizes after the manager is
    // made and the next call sees it.
    SoundManager make(bool openSL) {
        SoundManager::Player player;
        player.play = [this](const std::string& path, bool) {
            played.push_back(path);
            return nextId;
        };
        player.pause = [this](std::int64_t id) { paused.push_back(id); };
        player.stop = [this](std::int64_t id) { stopped.push_back(id); };
        player.unload = [this](const std::string& path) { unloaded.push_back(path); };
        player.fileSize = [this](const std::string& path) -> std::optional<std::uint64_t> {
            const auto found = sizes.find(path);
            return found == sizes.end() ? std::nullopt : std::optional<std::uint64_t>(found->second);
        };
        player.openSL = openSL;
        // Every reading is 10 later than the one before, so no two uses share a time and the least
        // recently used effect is unambiguous.
        return SoundManager(player, [this] { return now += 10; });
    }

    std::map<std::string, std::uint64_t> sizes;
    std::int64_t nextId = 1;
    double now = 0;
    std::vector<std::string> played, unloaded;
    std::vector<std::int64_t> paused, stopped;
    LogCapture log;
};

// F is the sixth effect and pushes out A, the oldest. Playing A again makes six once more, and now
// B is the oldest.
TEST_F(SoundCache, OpenSlKeepsFiveEffects) {
    auto sounds = make(true);
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        sounds.play(name);
    }
    EXPECT_EQ(unloaded, (std::vector<std::string>{"A"}));
    sounds.play("A");
    EXPECT_EQ(unloaded, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(sounds.cachedCount(), 5);
}

// 768 KiB is 786432 bytes. The two files add up to 800000, so the older one goes and 300000 bytes
// remain.
TEST_F(SoundCache, OtherBackEndsKeep768KiB) {
    sizes = {{"big.wav", 500000}, {"mid.wav", 300000}};
    auto sounds = make(false);
    sounds.play("big.wav");
    sounds.play("mid.wav");
    EXPECT_EQ(unloaded, (std::vector<std::string>{"big.wav"}));
    EXPECT_EQ(sounds.cachedSize(), 300000u);
    EXPECT_EQ(sounds.cachedCount(), 1);
}

TEST_F(SoundCache, ReplayOnlyRefreshesTheUseTime) {
    sizes = {{"a.wav", 1000}};
    auto sounds = make(false);
    sounds.play("a.wav");
    sounds.play("a.wav");
    EXPECT_EQ(sounds.cachedCount(), 1);
    EXPECT_EQ(sounds.cachedSize(), 1000u);
}

// The loop has the oldest use time of the six, yet B is unloaded in its place. Ids are looked up
// by the last path component, so "loop.wav" finds "music/loop.wav".
TEST_F(SoundCache, LoopingEffectIsNeverEvicted) {
    auto sounds = make(true);
    nextId = 40;
    sounds.play("music/loop.wav", true);
    nextId = 2;
    for (const char* name : {"B", "C", "D", "E", "F"}) {
        sounds.play(name);
    }
    EXPECT_EQ(unloaded, (std::vector<std::string>{"B"}));
    EXPECT_EQ(sounds.loopEffectId("loop.wav"), 40);
}

// A player result of 4294967295 is recorded as UNKNOWN_ID until the notification supplies the real
// id, 12.
TEST_F(SoundCache, LateIdReplacesThePendingOne) {
    auto sounds = make(false);
    nextId = 4294967295LL;
    sounds.play("sfx/pop.wav");
    EXPECT_EQ(sounds.effectId("pop.wav"), SoundManager::UNKNOWN_ID);
    sounds.notify_soundEffectId(R"({"sound": "sfx/pop.wav", "isloop": false, "soundeffectid": 12})");
    EXPECT_EQ(sounds.effectId("pop.wav"), 12);
    EXPECT_TRUE(stopped.empty());
    EXPECT_TRUE(log.contains("notify_soundEffectId:____________"));
}

// The effect is stopped while its id is still pending, so there is nothing to pass to the player.
// When id 12 arrives it is paused and stopped at once, and so is 13, whose sound was not played
// here.
TEST_F(SoundCache, LateIdOfAStoppedOrUnknownEffectStopsIt) {
    auto sounds = make(false);
    nextId = -1;
    sounds.play("sfx/pop.wav");
    sounds.stopEffect(std::string("sfx/pop.wav"));
    EXPECT_TRUE(stopped.empty());  // no id known yet
    sounds.notify_soundEffectId(R"({"sound": "sfx/pop.wav", "isloop": false, "soundeffectid": 12})");
    sounds.notify_soundEffectId(R"({"sound": "never.wav", "isloop": true, "soundeffectid": 13})");
    EXPECT_EQ(paused, (std::vector<std::int64_t>{12, 13}));
    EXPECT_EQ(stopped, (std::vector<std::int64_t>{12, 13}));
    EXPECT_EQ(sounds.effectId("pop.wav"), std::nullopt);
}

TEST_F(SoundCache, BadLateIdTextIsAnError) {
    auto sounds = make(false);
    EXPECT_THROW(sounds.notify_soundEffectId("{sound"), ScriptError);
}

// A size lookup that yields nullopt adds 0 bytes, but the effect still takes an entry in the
// count.
TEST_F(SoundCache, UnknownFileSizeCountsAsNoBytes) {
    auto sounds = make(false);
    sounds.play("missing.wav");
    EXPECT_EQ(sounds.cachedSize(), 0u);
    EXPECT_EQ(sounds.cachedCount(), 1);
    sounds.unloadAllSound();
    EXPECT_EQ(sounds.cachedCount(), 0);
}

TEST(SoundName, IsTheLastPathComponent) {
    EXPECT_EQ(SoundManager::get_SoundName("music/play.wav"), "play.wav");
    EXPECT_EQ(SoundManager::get_SoundName("play.wav"), "play.wav");
}

} // namespace
