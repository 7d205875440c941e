#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/NodeExtend.h"
#include "engine/ui/DialogMaskLayer.h"

class XDialog;
using XDialogPtr = std::shared_ptr<XDialog>;

// A nine-slice background with the children the layout gives it, shown over a
// screen-sized mask that swallows touches while modal, with optional move-in and
// move-out sequences. Dialog and mask keep themselves alive until freeObject.
class XDialog : public NodeExtend<platform::Node> {
public:
    using Callback = std::function<void()>;

    // Throws std::runtime_error when the background frame is unknown.
    static XDialogPtr create(const std::string& icon);

    void show(const platform::NodePtr& parent, const Callback& beforeShowCallback = {},
              const Callback& afterShowCallback = {});
    void close(const Callback& beforeCloseCallback = {}, const Callback& afterCloseCallback = {});
    void remove();
    bool isShow() const { return getParent() != nullptr; }

    void setModalDialog(bool isModal);
    void showMaskLayer(bool show);
    void setMoveinAction(const std::string& actionId) { moveinAction_ = actionId; }
    void setMoveinDelay(double delay) { moveinDelay_ = delay; }
    void setMoveoutAction(const std::string& actionId) { moveoutAction_ = actionId; }
    void setMoveoutDelay(double delay) { moveoutDelay_ = delay; }
    void setBackgroundColor(const platform::Color3B& color);
    void setMaskColor(const platform::Color3B& color);
    void setMaskOpacity(std::uint8_t opacity);
    // Design units, by the layout sizing rule.
    void setSize(double width, double height);
    void setDialogZOrder(int zorder) { zorder_ = zorder; }

    void DestoryDialog();
    void freeObject();

    const DialogMaskLayerPtr& getMaskLayer() const { return masklayer_; }
    const platform::NodePtr& getBackground() const { return background_; }

    XDialog() = default;

private:
    void finishShow(const Callback& afterShowCallback);

    platform::NodePtr background_;
    DialogMaskLayerPtr masklayer_;
    int zorder_ = 0;
    bool isModalDialog_ = false;
    bool isShowMaskLayer_ = false;
    std::optional<std::string> moveinAction_, moveoutAction_;
    double moveinDelay_ = 0;
    double moveoutDelay_ = 0;
};
