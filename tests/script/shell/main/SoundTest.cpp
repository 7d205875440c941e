/*
 * Tests effects, sound groups, background music and the two on/off button pairs without real
 * audio. Helper's sound output is replaced by callbacks that write to lists, and time comes from
 * the director's simulated clock, which the tests move by hand. Effect requests pass the switch,
 * the mute and a repeat guard before they reach the list. Music requests depend on their own
 * switch and on whether a track is loaded.
 */
#include "script/shell/Helper.h"
#include "script/shell/MusicButtonUtil.h"
#include "script/shell/SoundGroup.h"
#include "script/shell/SrcPicKeyToValue.h"

#include "ShellTestSupport.h"
#include "script/shell/DataHelper.h"
#include "platform/core/Director.h"

namespace {

using platform::Director;

// Records the effects and music the shell starts, against the director's simulated clock.
class SoundTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Pausing leaves the track name in place and stopping clears it, so a paused track still
        // counts as loaded. That is what lets the shell resume instead of starting again.
        Helper::setSoundOutput({[this](const std::string& effect) { played.push_back(effect); },
                                [this](const std::string& music) {
                                    track = music;
                                    music_.push_back("play " + music);
                                },
                                [this] { music_.push_back("pause"); }, [this] { music_.push_back("resume"); },
                                [this] { track.clear(); }, [this] { return !track.empty(); }});
    }

    // Moves the simulated clock to the given millisecond (from its start at 0).
    void at(double ms) { Director::instance().step(ms / 1000.0 - Director::instance().now()); }

    std::vector<std::string> played;
    // Log of music actions in order; stopping is not written here.
    std::vector<std::string> music_;
    // Name of the loaded track, empty when there is none.
    std::string track;
};

TEST_F(SoundTest, RepeatGuardHoldsBackTheSameEffectFor100Ms) {
    const struct {
        double ms;
        const char* effect;
        bool plays;
    } steps[] = {
        {0, "music/line.wav", true},  // never started: plays even at the clock's start
        {0, "music/play.wav", true},  // another effect in the same millisecond
        {50, "music/line.wav", false},
        {100, "music/line.wav", false},  // exactly 100 ms after the last start
        {101, "music/line.wav", true},
        {150, "music/line.wav", false},  // measured from the start at 101, not from 0
        {202, "music/line.wav", true},
    };
    std::vector<std::string> expected;
    // The gap must be more than 100 ms: 101 - 0 and 202 - 101 are both 101 and play. Refused
    // attempts do not restart the wait, otherwise the one at 100 would block the one at 101. Rows
    // must not go back in time, because the clock is moved by the difference.
    for (const auto& step : steps) {
        at(step.ms);
        Helper::playEffect(step.effect);
        if (step.plays) expected.push_back(step.effect);
        EXPECT_EQ(played, expected) << step.ms << " " << step.effect;
    }
}

TEST_F(SoundTest, CallersMayWidenTheGuard) {
    // With a 300 ms guard the effect plays at 0 and 301. The usual 100 ms would let it play at 0,
    // 150 and 299, giving three.
    for (const double ms : {0.0, 150.0, 299.0, 301.0}) {
        at(ms);
        Helper::playEffect(SOUND_REMOVELINE, false, 300);
    }
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(SoundTest, EffectsOffPlayNothingAndStoreNoTime) {
    at(500);
    DataHelper::setSoundEnable(false);
    Helper::playEffect(SOUND_PLAY);
    EXPECT_TRUE(played.empty());
    DataHelper::setSoundEnable(true);
    // Only 20 ms after the refused attempt, so a stored time would block this one.
    at(520);
    Helper::playEffect(SOUND_PLAY);  // the switched-off attempt set no time to wait for
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(SoundTest, MutingSilencesEffectsAndLeavesTheStoredSwitch) {
    // Muting is kept apart from the stored switch: effects are on only when the switch is on and
    // the mute is off. Lifting the mute therefore gives back whichever value was stored.
    for (const bool stored : {true, false}) {
        DataHelper::setSoundEnable(stored);
        Helper::setEffectsMuted(true);
        EXPECT_FALSE(Helper::isEffectEnable());
        Helper::playEffect(SOUND_PANEL_OUT);
        EXPECT_TRUE(played.empty());
        EXPECT_EQ(DataHelper::getSoundEnable(), stored);
        Helper::setEffectsMuted(false);
        EXPECT_EQ(Helper::isEffectEnable(), stored);
    }
}

TEST_F(SoundTest, GroupPlaysInTurnAndStartsOver) {
    auto group = SoundGroup::create(SOUND_LAND);
    // Seven plays over five files wrap round to the first two.
    for (int i = 0; i < 7; ++i) {
        at(i * 150.0);  // past the repeat guard
        group->play();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"music/land_1.wav", "music/land_2.wav", "music/land_3.wav",
                                                "music/land_4.wav", "music/land_5.wav", "music/land_1.wav",
                                                "music/land_2.wav"}));
    played.clear();
    // Without the reset the next file would be the third one.
    group->reset();
    at(2000);
    group->play();
    EXPECT_EQ(played, std::vector<std::string>{"music/land_1.wav"});
}

TEST_F(SoundTest, GroupMembersObeyTheRepeatGuard) {
    const std::string_view twins[] = {"music/star1.wav", "music/star1.wav"};
    SoundGroup group(twins);
    group.play();
    // The guard goes by file name, so two entries with equal names count as the same effect.
    group.play();  // same file within 100 ms
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(SoundTest, MusicStartsOnlyWhenOn) {
    DataHelper::setMusicEnable(false);
    Helper::playBackgroundMusic(MUSIC_WORLDBACKGROUND);
    EXPECT_TRUE(music_.empty());
    // Turning the switch on does not replay the refused request: the log ends up with the single
    // play asked for below.
    DataHelper::setMusicEnable(true);
    Helper::playBackgroundMusic(MUSIC_WORLDBACKGROUND);
    EXPECT_EQ(music_, std::vector<std::string>{"play music/worldbackground.ogg"});
}

// One press of the music button: the scene it happens in, whether a track is loaded, the switch
// value expected afterwards and the music actions it should cause.
struct MusicSwitchCase {
    Helper::SceneKind running;
    bool trackLoaded;
    bool musicOnAfterToggle;
    std::vector<std::string> music;
};

class MusicButtonTest : public SoundTest, public ::testing::WithParamInterface<MusicSwitchCase> {};

TEST_P(MusicButtonTest, ToggleAppliesTheSwitchAndShowsOneButton) {
    const auto& c = GetParam();
    // The scene module must be in place before the scene is entered, since it supplies the scene
    // and its layer.
    Helper::setSceneModule(c.running, {[] { return platform::Scene::create(); },
                                       [] { return platform::Node::create(); }, {}, {}});
    if (c.running == Helper::SceneKind::Game) {
        Helper::enterGameScene(1);
    } else {
        Helper::enterMapScene();
    }
    // Set directly, so the track counts as loaded without a play entry in the log.
    if (c.trackLoaded) track = "music/worldbackground.ogg";
    // Stored the other way round, so that one toggle lands on the expected value.
    DataHelper::setMusicEnable(!c.musicOnAfterToggle);
    auto on = platform::Node::create();
    auto off = platform::Node::create();
    MusicButtonUtil::resetMusic();
    // Runs after the toggle because the buttons are shown according to the stored switch.
    MusicButtonUtil::setMusicButtonEnable(*on, *off);
    EXPECT_EQ(DataHelper::getMusicEnable(), c.musicOnAfterToggle);
    EXPECT_EQ(on->isVisible(), c.musicOnAfterToggle);
    EXPECT_EQ(off->isVisible(), !c.musicOnAfterToggle);
    EXPECT_EQ(music_, c.music);
}

// Switching on starts the track of the running scene if none is loaded and otherwise resumes;
// switching off pauses.
INSTANTIATE_TEST_SUITE_P(
    Switch, MusicButtonTest,
    ::testing::Values(MusicSwitchCase{Helper::SceneKind::Game, false, true, {"play music/gamebackground.ogg"}},
                      MusicSwitchCase{Helper::SceneKind::Map, false, true, {"play music/worldbackground.ogg"}},
                      MusicSwitchCase{Helper::SceneKind::Game, true, true, {"resume"}},
                      MusicSwitchCase{Helper::SceneKind::Map, true, false, {"pause"}}));

TEST_F(SoundTest, SoundButtonsFollowTheEffectSwitch) {
    auto on = platform::Node::create();
    auto off = platform::Node::create();
    // The switch is on in a fresh store, so the first toggle turns it off and the second turns it
    // back on.
    MusicButtonUtil::resetSound();
    MusicButtonUtil::setSoundButtonEnable(*on, *off);
    EXPECT_FALSE(DataHelper::getSoundEnable());
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    MusicButtonUtil::resetSound();
    MusicButtonUtil::setSoundButtonEnable(*on, *off);
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
}

}  // namespace
