#pragma once

#include "script/level/play/PooledView.h"

#include "platform/render/Sprite.h"

#include <memory>
#include <string>


// The colour ray of a cleared row or column: a frame that grows from its centre to its full
// length and thickness over the given time, then removes itself (back to its pool).
class RayAnimationX : public PooledView<platform::Sprite> {
public:
    static std::shared_ptr<RayAnimationX> create() { return std::make_shared<RayAnimationX>(); }

    void set(int direction, float length, float thickness, double time, const std::string& frameName, bool loop);

    float length() const { return length_; }
    float thickness() const { return thickness_; }

private:
    float length_ = 0;
    float thickness_ = 0;
    double time_ = 0;
};
