/*
 * Switches off the buttons found in the name pool and remembers them weakly, so switching on again
 * touches just those that still exist.
 */
#include "engine/ui/ButtonHelper.h"

#include "engine/ui/NamedObjects.h"

ButtonHelper& ButtonHelper::instance()
{
    static ButtonHelper single;
    return single;
}

void ButtonHelper::disableAllButton()
{
    for (const auto& [name, held] : NamedObjects::instance().getNamedPool()) {
        auto button = std::dynamic_pointer_cast<Button>(held.lock());
        // Skipping buttons already off also keeps a repeated call from listing one twice.
        if (button && button->isEnable()) {
            button->setEnable(false);
            disabled_.push_back(button);
        }
    }
}

void ButtonHelper::enableAllDisabledButton()
{
    for (const auto& held : disabled_) {
        if (auto button = held.lock())
            button->setEnable(true);
    }
    disabled_.clear();
}

void ButtonHelper::enableButtonByName(const std::string& name)
{
    if (auto button = std::dynamic_pointer_cast<Button>(NamedObjects::instance().getObjectByName(name)))
        button->setEnable(true);
}
