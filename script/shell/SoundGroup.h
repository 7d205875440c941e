#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A list of effects played in turn (the landings and removals of a cascade, the gauge's stars),
// each through Helper::playEffect, so the sound switch and the repeat guard apply.
class SoundGroup {
public:
    static std::shared_ptr<SoundGroup> create(std::span<const std::string_view> sounds);

    explicit SoundGroup(std::span<const std::string_view> sounds);

    // Plays the next effect; after the last one the group starts over.
    void play();
    // Back to the start of the list.
    void reset() { index_ = 0; }

private:
    std::vector<std::string> sounds_;
    std::size_t index_ = 0;  // position of the last one played, 0 before the first
};
