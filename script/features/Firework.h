#pragma once

#include "platform/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>

// A rising tail that bursts into a growing picture, then hides itself; both sprites stay alive
// while detached, for the next launch.
class Firework {
public:
    // The burst is the frame resName shown at resWidth by resHeight; the tail, frame tailName, is
    // a tenth as wide, keeping its frame's proportions. Both start hidden.
    static std::unique_ptr<Firework> create(const std::string& resName, const std::string& tailName, double resWidth,
                                            double resHeight);

    // Attaches burst and tail at zorder, only when neither has a parent yet.
    void setParent(platform::Node& parent, int zorder);
    void showTail(bool isShow);
    void hideFirework();
    // From (oriX, oriY) the tail rises by launchHeight over "FireworkFlyTime", then the burst grows
    // from nothing to full over "FireworkScaleTime". With a delay the tail shows only after it.
    void launch(double oriX, double oriY, double launchHeight, std::optional<double> delayTime = std::nullopt);

    const platform::Sprite& burst() const { return *burst_; }
    const platform::Sprite& tail() const { return *tail_; }

    Firework() = default;

private:
    platform::SpritePtr burst_;
    platform::SpritePtr tail_;
    float scaleX_ = 1;
    float scaleY_ = 1;
};
