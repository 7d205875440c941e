#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"

// Switches every named button off and back on (the tutorial uses it). Buttons that
// were already off when disableAllButton ran stay off afterwards.
class ButtonHelper {
public:
    static ButtonHelper& instance();

    void disableAllButton();
    void enableAllDisabledButton();
    // Nothing when no button of that name is in the name pool.
    void enableButtonByName(const std::string& name);

private:
    std::vector<std::weak_ptr<Button>> disabled_;
};
