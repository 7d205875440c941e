#pragma once

#include "platform/render/AnimationSprite.h"

#include <memory>
#include <string>

// The mascot of the head-up display: an idle loop, a short cheer when a target unit is
// collected, a looping cheer once the targets are met, a looping sulk when the level is lost, and
// during the gingerbread offer the look of the gingerbread that escaped.
class Cartoon {
public:
    static constexpr const char* NORMAL = "cartoonNormal";
    static constexpr const char* REMOVE_SUCCESS = "cartoonRemoveSuccess";
    static constexpr const char* COMPLETE = "cartoonComplete";
    static constexpr const char* FAIL = "cartoonFail";

    // In the place of the layout node "cartoonHolder"; throws std::runtime_error when an
    // animation set or the holder is missing.
    static std::unique_ptr<Cartoon> create();

    void playNormal();
    void playRemoveSuccess();
    void playComplete();
    void playFail();
    void changeAnimation(const std::string& name);

    const platform::AnimationSprite& sprite() const { return *sprite_; }
    const std::string& animationName() const { return sprite_->getAnimationName(); }

    Cartoon() = default;

private:
    void play(const std::string& name, bool loop);

    platform::AnimationSpritePtr sprite_;
    float width_ = 0;
    float height_ = 0;
};
