#pragma once

#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <memory>

// The end-of-level panel: a win or a fail animation on its own background over the level, modal
// while it plays and for 0.3 s after, then the given continuation.
class EndCartoon {
public:
    static constexpr const char* WIN = "cartoonComplete_End";
    static constexpr const char* FAIL = "cartoonFail_End";
    static constexpr double AFTER_ANIMATION = 0.3;

    // From the layout's end panel (the parent of "EndCartoonHolderComplete" and
    // "EndCartoonHolderFailed", with the background "EndCartoonBg"), taken out of the layout;
    // screen is the level screen it shows on.
    static std::unique_ptr<EndCartoon> create(platform::NodePtr screen);

    void playComplete(std::function<void()> then);
    void playFail(std::function<void()> then);

    bool isShowing() const { return panel_->getParent() != nullptr; }
    const platform::AnimationSprite& sprite() const { return *sprite_; }
    const platform::Sprite& background() const { return *bg_; }

    EndCartoon() = default;

private:
    struct Place {
        platform::Vec2 position;
        platform::Size size;
    };

    void play(const std::string& animation, const std::string& background, const Place& place, bool centre,
              std::function<void()> then);

    std::weak_ptr<platform::Node> screen_;  // weakly: the screen owns the scene that owns the panel
    platform::NodePtr panel_;
    platform::SpritePtr bg_;
    platform::AnimationSpritePtr sprite_;
    int panelZ_ = 0;
    Place win_;
    Place fail_;
};
