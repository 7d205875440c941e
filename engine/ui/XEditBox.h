#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/NodeExtend.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/TextWidget.h"
#include "platform/render/EditBox.h"

class XEditBox;
using XEditBoxPtr = std::shared_ptr<XEditBox>;

// A single-line input box that shows its text with the game's label and hands the
// start of editing, the return key and the keyboard's height to callbacks. Its
// touch priority follows the draw order while it is in the scene.
class XEditBox : public NodeExtend<platform::Node>, public TextWidget {
public:
    // Where the box stands while the keyboard shows; the default leaves it at the top unchanged.
    static constexpr int DEFAULT_INPUT_POSITION = 0;

    // A began callback that returns false refuses editing; anything else lets it begin.
    using BeganCallback = std::function<std::optional<bool>(const std::any& args)>;
    using Callback = std::function<void(const std::any& args)>;

    static XEditBoxPtr create(bool useBmpFont, int kInputPosType = DEFAULT_INPUT_POSITION);

    void setBeganCallback(BeganCallback cb, std::any args = {});
    void setReturnCallback(Callback cb, std::any args = {});
    void setkeyboardImeHeightCallback(Callback cb, std::any args = {});
    // The keyboard reported its height (the desktop has no on-screen keyboard).
    void keyboardHeightReported();

    void setString(const std::string& text) override;
    void setTextAlign(platform::TextHAlignment align) override { label_->setHorizontalAlignment(align); }
    void setFontName(const std::string& name) override { label_->setFontName(name); }
    void setFontColor(const platform::Color3B& color) override { label_->setFontColor(color.r, color.g, color.b); }
    void setStrokeSize(double size) override { label_->setStrokeSize(size); }
    void setDimensions(double width, double height) { label_->setDimensions(width, height); }
    void setFontSize(double size) override;
    void setLabelPosX(double posX);
    void setBackgroundImage(const std::string& img) override;
    void setBackgroundColor(const platform::Color3B& color) override { box_->setBackgroundColor(color); }
    void setBackgroundOpacity(std::uint8_t opacity) override { box_->setBackgroundOpacity(opacity); }
    void showBackground(bool show) { box_->showBackground(show); }
    void setContentSize(const platform::Size& size) override;

    int getInputPosType() const { return inputPosType_; }
    const platform::EditBoxPtr& getBox() const { return box_; }
    const StrokeTTFFontPtr& getLabel() const { return label_; }

    XEditBox() = default;

protected:
    void onNodeEnter() override;
    void onNodeExit() override;

private:
    platform::EditBoxPtr box_;
    StrokeTTFFontPtr label_;
    int inputPosType_ = DEFAULT_INPUT_POSITION;
    BeganCallback beganCallback_;
    Callback returnCallback_, keyboardImeHeightCallback_;
    std::any beganCallbackArgs_, returnCallbackArgs_, keyboardImeHeightCallbackArgs_;
};
