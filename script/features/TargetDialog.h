#pragma once

#include "engine/ui/StrokeTTFFont.h"
#include "platform/render/AnimationSprite.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>

// The targets panel shown at the start of play: each of the level's targets with its count, in
// the panel's four places, whatever the number of targets.
class TargetDialog {
public:
    static constexpr int SLOTS = 4;

    // Adopts the layout node "GameTargetDialog"; every target picture takes the place of the
    // layout sprite "enterTarget_" + slot. Throws std::runtime_error when an object is missing.
    static std::unique_ptr<TargetDialog> create();

    // Fills the panel from a level's target data ("drop1" to "drop4").
    void resetTarget(const nlohmann::json& target);

    platform::Node& node() const { return *panel_; }
    const platform::AnimationSprite& picture(int slot) const { return *slots_.at(static_cast<std::size_t>(slot - 1)).sprite; }
    const StrokeTTFFont& label(int slot) const { return *slots_.at(static_cast<std::size_t>(slot - 1)).label; }

    TargetDialog() = default;

private:
    struct Slot {
        platform::AnimationSpritePtr sprite;
        StrokeTTFFontPtr label;
        platform::NodePtr parent;
        platform::Vec2 position;
        platform::Size size;
        int zorder = 0;
    };

    platform::NodePtr panel_;
    std::array<Slot, SLOTS> slots_;
};
