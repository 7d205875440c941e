#pragma once

#include "script/level/play/PooledView.h"

#include "platform/render/AnimationSprite.h"

#include <memory>
#include <string>

// A pooled board view that shows one frame animation at a fixed size (the lock, the
// random-change marker, the swallow cell's eating animation): its first frame until run.
class CellAnimationView : public PooledView<platform::Node> {
public:
    static std::shared_ptr<CellAnimationView> create(const std::string& animation, float width, float height);

    CellAnimationView(const std::string& animation, float width, float height);

    const platform::AnimationSpritePtr& sprite() const { return sprite_; }
    // Plays the animation once; onEnd runs when it ends, back on its first frame.
    void runOnce(std::function<void()> onEnd);
    double getDuration() const { return sprite_->getDuration(); }

private:
    std::string animation_;
    platform::AnimationSpritePtr sprite_;
};
