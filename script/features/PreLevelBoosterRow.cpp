/*
 * Keeps a dialog's booster buttons and finds them by booster name. refresh creates a button when
 * its booster has none yet, and the other methods work on the buttons that exist, so before the
 * first refresh the selection is empty and calls by name do nothing.
 */
#include "script/features/PreLevelBoosterRow.h"

#include "script/shell/DataHelper.h"

void PreLevelBoosterRow::refresh(int level, const platform::NodePtr& container)
{
    for (const ChartBoosterUtil::Entry& entry : entries_()) {
        std::shared_ptr<Booster> booster = button(entry.name);
        if (!booster) {
            const platform::NodePtr holder = holder_(entry.holder);
            // The container and the holder's position matter only at creation; a later refresh
            // with another container does not move an existing button.
            booster = Booster::create(holder->getPositionX(), holder->getPositionY(), container, entry.holder);
            buttons_.push_back(booster);
        }
        booster->initContent(entry.name);
        const bool enabled = DataHelper::isChartboosterEnabled(entry.name, level);
        booster->setEnable(enabled);
        // Setting the selection to its own value shows the mark again without changing the choice,
        // while a locked button only has its mark hidden.
        if (enabled)
            booster->setSelect(booster->isSelect());
        else
            booster->hideSelector();
    }
}

void PreLevelBoosterRow::select(const std::string& name)
{
    // The count is read from the save, so a bought pack must be stored there before this call.
    if (std::shared_ptr<Booster> booster = button(name)) {
        booster->showCount(DataHelper::getChartboosterCount(name));
        booster->setSelect(true);
    }
}

void PreLevelBoosterRow::removeBoosterSelector()
{
    for (const std::shared_ptr<Booster>& booster : buttons_)
        booster->setSelect(false);
}

std::vector<std::string> PreLevelBoosterRow::selectedBoosters() const
{
    std::vector<std::string> names;
    for (const std::shared_ptr<Booster>& booster : buttons_) {
        if (booster->isSelect())
            names.push_back(booster->name());
    }
    return names;
}

void PreLevelBoosterRow::used(const std::string& name)
{
    if (std::shared_ptr<Booster> booster = button(name))
        booster->used();
}

// Null is a normal answer here: refresh takes it as the sign to create the button.
std::shared_ptr<Booster> PreLevelBoosterRow::button(const std::string& name) const
{
    for (const std::shared_ptr<Booster>& booster : buttons_) {
        if (booster->name() == name)
            return booster;
    }
    return nullptr;
}
