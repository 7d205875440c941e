#pragma once

#include "platform/core/Node.h"

// The on and off buttons of the music and sound switches (title and level settings panels).
// Each pair is two buttons of which one shows; their click handler toggles, then refreshes.
class MusicButtonUtil {
public:
    static void resetMusic();
    // Applies the music switch and shows onButton when music is on, offButton when it is off.
    static void setMusicButtonEnable(platform::Node& onButton, platform::Node& offButton);
    static void resetSound();
    static void setSoundButtonEnable(platform::Node& onButton, platform::Node& offButton);
};
