#pragma once

#include "engine/ui/Button.h"
#include "platform/core/Node.h"

#include <functional>
#include <memory>

// The title's log-out confirmation, over the shared counted mask: confirm logs out, cancel only
// closes. Built once from the title's layout objects.
class LogoutDialog {
public:
    static constexpr const char* LAYOUT_OBJECT = "logoutDialog";
    static constexpr const char* CONFIRM_BUTTON = "ensureLogout";
    static constexpr const char* CANCEL_BUTTON = "quitLogout";
    static constexpr double SHOW_DELAY = 0.1;

    // titleLayer: the title's layout layer, which the mask covers. logout: the title's log-out.
    static LogoutDialog& create(const platform::NodePtr& titleLayer, std::function<void()> logout);
    // Null before it is built.
    static LogoutDialog* instance();

    void show();
    void close();

    const platform::NodePtr& node() const { return node_; }
    const ButtonPtr& confirmButton() const { return confirm_; }
    const ButtonPtr& cancelButton() const { return cancel_; }

    // For tests: drops the dialog.
    static void reset();

    LogoutDialog(const platform::NodePtr& titleLayer, std::function<void()> logout);

private:
    platform::NodePtr node_;
    std::weak_ptr<platform::Node> titleLayer_;
    ButtonPtr confirm_;
    ButtonPtr cancel_;
    std::function<void()> logout_;
};
