#pragma once

#include "script/features/PreLevelChoice.h"

// A row of pre-level boosters without buttons: it stands in for a dialog's row until that dialog
// exists, and lets tests and the simulation choose boosters before a level.
class PreLevelPicks : public PreLevelChoice {
public:
    // Selects the booster when it is not yet selected; a booster with none owned is refused,
    // as its button would open the purchase dialog instead (false).
    bool select(const std::string& name);

    std::vector<std::string> selectedBoosters() const override { return selected_; }
    void used(const std::string& name) override;
    void clearSelection() override { selected_.clear(); }

private:
    std::vector<std::string> selected_;
};
