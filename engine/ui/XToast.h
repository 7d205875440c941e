/*
 * Declares a toast with its parts, settings and life cycle. Callers create one, set its text,
 * timings and actions, call show and, when done with it for good, freeObject; close alone keeps it
 * for another show. The inline setters store a value or pass it to a part without a new layout,
 * while the setters defined in the source file end in setToastSize.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/NodeExtend.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/TextWidget.h"
#include "platform/core/Scheduler.h"
#include "platform/render/Sprite.h"

class XToast;
using XToastPtr = std::shared_ptr<XToast>;

// A short notice: a nine-slice background around an icon and a line of text,
// laid out with a margin of 20 design units, that fades and moves in, stays for
// its duration and closes by itself. Keeps itself alive until freeObject.
class XToast : public NodeExtend<platform::Node>, public TextWidget {
public:
    // In design units; it is multiplied by UiLayoutParser::MinScale before use, so a scale of 0.5
    // makes it 10.
    static constexpr double MARGIN = 20;
    static constexpr double TIMER_INTERVAL = 1.0 / 60;

    // Throws std::runtime_error when a frame is unknown.
    static XToastPtr create(const std::string& bgName, const std::string& iconName);
    static XToastPtr clone(const XToast& srcToast);

    void setBackgroundImage(const std::string& img) override;
    void setIconImage(const std::string& img);
    // Takes "up", "down", "left" or "right", the side of the text where the icon goes; until one
    // is set, setToastSize does nothing.
    void setIconPos(const std::string& pos);
    void setIconSize(double width, double height);
    void setFontSize(double size) override;
    void setString(const std::string& text) override;

    // With 0 or less no timer starts, so the toast stays until it is closed.
    void setDuration(double duration) { duration_ = duration; }
    void setBackgroundColor(const platform::Color3B& color) override { background_->setColor(color); }
    void setBackgroundOpacity(std::uint8_t opacity) override { background_->setOpacity(opacity); }
    void setIconColor(const platform::Color3B& color) { icon_->setColor(color); }
    void setIconOpacity(std::uint8_t opacity) { icon_->setOpacity(opacity); }
    void setTextAlign(platform::TextHAlignment align) override { label_->setHorizontalAlignment(align); }
    void setFontName(const std::string& name) override { label_->setFontName(name); }
    void setFontColor(const platform::Color3B& color) override { label_->setFontColor(color.r, color.g, color.b); }
    void setStrokeSize(double size) override { label_->setStrokeSize(size); }
    void setDimensions(double width) { label_->setDimensions(width, 0); }
    void setMoveinAction(const std::string& actionId) { moveinAction_ = actionId; }
    void setMoveoutAction(const std::string& actionId) { moveoutAction_ = actionId; }
    void setFadeInDuration(double duration) { fadeInDuration_ = duration; }
    void setFadeOutDuration(double duration) { fadeOutDuration_ = duration; }
    // Runs from onNodeExit, after the timer is stopped.
    void setExitCallback(std::function<void()> func) { exitCallBack_ = std::move(func); }

    void show(const platform::NodePtr& parent);
    void close();
    void freeObject();

    // Places icon and label by iconPos; nothing when iconPos is none of the four.
    void setToastSize();

    const platform::NodePtr& getBackground() const { return background_; }
    const platform::NodePtr& getCenterNode() const { return centerNode_; }
    const platform::SpritePtr& getIcon() const { return icon_; }
    const StrokeTTFFontPtr& getLabel() const { return label_; }
    bool isTimerRunning() const { return timer_.has_value(); }

    XToast() = default;

protected:
    void onNodeExit() override;

private:
    void openTimer();
    void fade(bool in);
    // For callbacks held by actions and the scheduler, which must not keep the toast alive.
    std::weak_ptr<XToast> weakSelf() { return std::static_pointer_cast<XToast>(shared_from_this()); }

    platform::NodePtr background_;
    platform::NodePtr centerNode_;
    platform::SpritePtr icon_;
    StrokeTTFFontPtr label_;
    std::optional<std::string> iconPos_;
    double duration_ = 0;
    double fadeInDuration_ = 0;
    double fadeOutDuration_ = 0;
    // Empty means no movement: show then starts the timer at once and close removes the node at
    // once.
    std::optional<std::string> moveinAction_, moveoutAction_;
    // Set only while the timer runs; openTimer relies on it to avoid starting a second one.
    std::optional<platform::TimerId> timer_;
    std::function<void()> exitCallBack_;
};
