#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/NodeExtend.h"
#include "platform/core/TouchDispatcher.h"
#include "platform/render/LabelBMFont.h"
#include "platform/render/Sprite.h"

class Button;
using ButtonPtr = std::shared_ptr<Button>;

// The push button of every screen: an icon, an optional bitmap-font label, a press
// that shrinks it, and press, move and click callbacks that always run from a
// 0.001 s one-shot timer, never inside the touch event. Its touch priority follows
// the draw order unless one is fixed, so what is drawn on top is served first.
class Button : public NodeExtend<platform::Node> {
public:
    static constexpr float PRESS_SCALE = 0.9f;
    static constexpr double CALLBACK_DELAY = 0.001;
    static constexpr int DEFAULT_PRIORITY = 99999;
    static constexpr const char* DEFAULT_FONT = "fonts/courier_10.fnt";
    static constexpr const char* CLICK_EVENT = "CommonClickButton";

    // Called as callback(args, x, y) with the screen point of the touch event.
    using Callback = std::function<void(const std::any& args, float x, float y)>;

    // The icon comes from `spriteframe` when given, else from the frame named `icon`;
    // throws std::runtime_error when there is neither.
    static ButtonPtr create(const std::optional<std::string>& text, const std::string& icon,
                            const std::optional<std::string>& font = std::nullopt, bool scale = true,
                            platform::SpriteFramePtr spriteframe = nullptr,
                            const std::optional<std::string>& buttonname = std::nullopt);
    // Same text, font, press flag and icon frame, same shown size and place; registered
    // in the name pool under `name` or a fresh UUID. Callbacks and touch settings are not copied.
    static ButtonPtr clone(const Button& srcButton, const std::optional<std::string>& name = std::nullopt);

    std::vector<platform::NodePtr> getChildrenWithoutCompment() const;

    void setLabelText(const std::string& text);
    void setLabelColor(const platform::Color3B& color);
    void setIconColor(const platform::Color3B& color);
    // Design units; shown at width x height times the layout scale.
    void setSize(double width, double height);

    void setClickdownCallback(Callback cb, std::any args = {});
    void setClickmoveCallback(Callback cb, std::any args = {});
    void setClickupCallback(Callback cb, std::any args = {});
    void registSubEnterAndExit(std::function<void()> enterCallback, std::function<void()> exitCallback);

    // Used at the next registration; a registered handler keeps its priority.
    void setTouchPriority(int priority) { priority_ = priority; }
    int getTouchPriority() const { return priority_; }
    void setSwallow(bool isSwallow) { isSwallow_ = isSwallow; }
    void changeTouchAttribute(bool isSwallow, std::optional<int> priority = std::nullopt);
    // The priority the registered handler has, when registered.
    std::optional<int> getRegisteredPriority() const;

    void cancel();
    bool isCanceled() const { return canceled_; }
    void reset();
    bool isPressed() const { return isPressed_; }

    void setEnable(bool enable) { isEnable_ = enable; }
    bool isEnable() const { return isEnable_; }
    void setPressScale(bool scale) { scale_ = scale; }

    const platform::SpritePtr& getIcon() const { return icon_; }
    const platform::LabelBMFontPtr& getLabel() const { return label_; }
    const std::optional<std::string>& getText() const { return text_; }
    const std::optional<std::string>& getFont() const { return font_; }
    void setFont(const std::string& font);
    void setClickSound(const std::string& sound) { clicksound_ = sound; }
    const std::string& getClickSound() const { return clicksound_; }

    // Ends a press cut off by going to the background, at the point it began.
    static void responseTouchButton();
    static ButtonPtr touchingButton();

    Button() = default;

protected:
    void onNodeEnter() override;
    void onNodeExit() override;

private:
    void init(bool scale);
    void registerTouch();
    void unregisterTouch();
    bool passesTouchTest() const;
    bool onPress(float x, float y);
    void onMove(float x, float y);
    void onRelease(float x, float y);
    void onCancelledTouch();
    void centreParts();
    void later(const Callback& cb, const std::any& args, float x, float y) const;

    platform::SpritePtr icon_;
    platform::LabelBMFontPtr label_;
    std::optional<std::string> text_;
    std::optional<std::string> font_;
    std::string clicksound_;
    bool scale_ = true;
    bool isEnable_ = true;
    bool isPressed_ = false;
    bool canceled_ = false;
    bool touchEnabled_ = false;
    int priority_ = DEFAULT_PRIORITY;
    bool isSwallow_ = true;
    std::shared_ptr<platform::TouchListener> listener_;
    Callback clickDown_, move_, clickUp_;
    std::any clickDownArgs_, moveArgs_, clickUpArgs_;
    std::function<void()> enterCallback_, exitCallback_;
};
