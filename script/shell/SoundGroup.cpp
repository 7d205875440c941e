/*
 * Plays its own copies of the sound names in rotation; an empty list plays nothing.
 */
#include "script/shell/SoundGroup.h"

#include "script/shell/Helper.h"

std::shared_ptr<SoundGroup> SoundGroup::create(std::span<const std::string_view> sounds) {
    return std::make_shared<SoundGroup>(sounds);
}

SoundGroup::SoundGroup(std::span<const std::string_view> sounds)
    : sounds_(sounds.begin(), sounds.end()) {}

void SoundGroup::play() {
    if (sounds_.empty()) return;
    ++index_;
    Helper::playEffect(sounds_[index_ - 1]);
    // With three sounds, the third call brings index_ to 3 and back to 0.
    if (index_ >= sounds_.size()) index_ = 0;
}
