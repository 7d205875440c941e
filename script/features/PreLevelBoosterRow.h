#pragma once

#include "platform/core/Node.h"
#include "script/features/Booster.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/features/PreLevelChoice.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A dialog's row of pre-level boosters (the level start dialog's, the failed dialog's), one button
// per entry of its list of the booster catalogue, made the first time its booster comes up and
// reused. What is selected here is applied when play next starts.
class PreLevelBoosterRow : public PreLevelChoice {
public:
    using Entries = const std::vector<ChartBoosterUtil::Entry>& (*)();
    // Finds a button's holder in the dialog's layout by name; throws when it is missing.
    using Holder = std::function<platform::NodePtr(const std::string& name)>;

    PreLevelBoosterRow(Entries entries, Holder holder) : entries_(entries), holder_(std::move(holder)) {}

    // Brings the buttons up to date for the level inside the container: icon and owned count,
    // locked below the booster's unlock level. An unlocked button shows its selection as it was;
    // a locked one hides it and keeps it.
    void refresh(int level, const platform::NodePtr& container);
    // The purchase dialog bought a pack: the button shows the new count and is selected.
    void select(const std::string& name);
    // Every button unselected.
    void removeBoosterSelector();

    std::vector<std::string> selectedBoosters() const override;
    void used(const std::string& name) override;
    void clearSelection() override { removeBoosterSelector(); }

    // The button of a booster, null before its first refresh.
    std::shared_ptr<Booster> button(const std::string& name) const;

private:
    Entries entries_;
    Holder holder_;
    std::vector<std::shared_ptr<Booster>> buttons_;  // in the list's order
};
