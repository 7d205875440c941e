#pragma once

#include "platform/core/Node.h"
#include "script/features/Booster.h"
#include "script/features/PreLevelChoice.h"

#include <memory>
#include <string>
#include <vector>

// The level start dialog's row of pre-level boosters, one button per entry of the booster
// catalogue's start-dialog list, made the first time its booster comes up and reused. What is
// selected here is applied when the level starts.
class StartBoosterRow : public PreLevelChoice {
public:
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
    std::vector<std::shared_ptr<Booster>> buttons_;  // in the catalogue's order
};
