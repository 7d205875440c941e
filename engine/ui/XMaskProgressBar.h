#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Node.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Sprite.h"

class XMaskProgressBar;
using XMaskProgressBarPtr = std::shared_ptr<XMaskProgressBar>;

// A progress picture over a background, revealed in proportion to the progress:
// directions 0 to 7 move or turn a mask sprite twice the bar's width that hides
// the picture where it lies (an inverted clip); direction 8 is a radial timer
// whose shown sector shrinks as the progress grows.
class XMaskProgressBar : public platform::Node {
public:
    static constexpr int PROGRESSBAR_DIRECTION_LEFTX_MASK = 0;
    static constexpr int PROGRESSBAR_DIRECTION_RIGHTX_MASK = 1;
    static constexpr int PROGRESSBAR_DIRECTION_TOPY_MASK = 2;
    static constexpr int PROGRESSBAR_DIRECTION_BOTTOMY_MASK = 3;
    static constexpr int PROGRESSBAR_DIRECTION_CLOCKWISE_ROTATION_TOP_MASK = 4;
    static constexpr int PROGRESSBAR_DIRECTION_ANTICLOCKWISE_ROTATION_TOP_MASK = 5;
    static constexpr int PROGRESSBAR_DIRECTION_CLOCKWISE_ROTATION_BOT_MASK = 6;
    static constexpr int PROGRESSBAR_DIRECTION_ANTICLOCKWISE_ROTATION_BOT_MASK = 7;
    static constexpr int PROGRESSBAR_PROGRESSTIMER_RADIAL = 8;

    // Throws std::runtime_error when a frame is unknown.
    static XMaskProgressBarPtr create(const std::string& bgPic, const std::string& progressPic,
                                      const std::string& maskPic, int dir);

    // Percent; limited to 0..100.
    void setProgress(double progress);
    double getProgress() const { return progress_; }
    void notifyUpdate(double progress);
    void setCallback(std::function<void()> fullfuction, std::function<void()> percentfuntion);
    void reset();
    // Only stored for later progress updates; the bar is not rebuilt.
    void setDirection(int direction) { dir_ = direction; }
    // Design units.
    void setSize(double width, double height);
    void setMaskProcessPicPos();

    const platform::SpritePtr& getBackground() const { return bgpic_; }
    const platform::SpritePtr& getProgressPicture() const { return progresspic_; }
    const platform::SpritePtr& getMaskSprite() const { return maskSprite_; }
    const platform::ProgressTimerPtr& getTimer() const { return timer_; }

    XMaskProgressBar() = default;

private:
    void buildMaskForm(const std::string& maskPic);
    void buildRadialForm();
    void showProgress(double p);
    bool isRadial() const { return timer_ != nullptr; }

    platform::SpritePtr bgpic_;
    platform::SpritePtr progresspic_;
    platform::SpritePtr maskSprite_;
    platform::ProgressTimerPtr timer_;
    platform::ClippingNodePtr clippingNode_;
    int dir_ = 0;
    double progress_ = 0;
    std::function<void()> fullfuction_;
    std::function<void()> percentfuntion_;
};
