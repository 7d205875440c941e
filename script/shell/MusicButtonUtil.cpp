/*
 * Flips the stored music and sound switches and brings the audio and a pair of buttons in line
 * with them. The two reset functions write only the setting through DataHelper; sound and buttons
 * change when the matching setter runs afterwards and reads the switch through Helper.
 */
#include "script/shell/MusicButtonUtil.h"

#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

void showOne(platform::Node& onButton, platform::Node& offButton, bool on) {
    onButton.setVisible(on);
    offButton.setVisible(!on);
}

// With music on, a paused track goes on; without one, the track of the running scene starts.
void applyMusicSwitch(bool on) {
    if (!on) {
        Helper::pauseBackgroundMusic();
    } else if (Helper::isBackgroundMusicPlaying()) {
        Helper::resumeBackgroundMusic();
    } else if (Helper::runningSceneKind() == Helper::SceneKind::Game) {
        Helper::playBackgroundMusic(MUSIC_GAMEBACKGROUND);
    } else {
        Helper::playBackgroundMusic(MUSIC_WORLDBACKGROUND);
    }
}

}  // namespace

void MusicButtonUtil::resetMusic() { DataHelper::setMusicEnable(!DataHelper::getMusicEnable()); }

void MusicButtonUtil::setMusicButtonEnable(platform::Node& onButton, platform::Node& offButton) {
    const bool on = Helper::isMusicEnable();
    // The audio follows the same value as the buttons, read once above, so the two cannot disagree
    // within one call.
    applyMusicSwitch(on);
    showOne(onButton, offButton, on);
}

void MusicButtonUtil::resetSound() { DataHelper::setSoundEnable(!DataHelper::getSoundEnable()); }

void MusicButtonUtil::setSoundButtonEnable(platform::Node& onButton, platform::Node& offButton) {
    showOne(onButton, offButton, Helper::isEffectEnable());
}
