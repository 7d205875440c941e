/*
 * Keeps the chosen booster names in the order they were picked and checks ownership against the
 * saved counts.
 */
#include "script/features/PreLevelPicks.h"

#include "script/shell/DataHelper.h"

#include <algorithm>

bool PreLevelPicks::select(const std::string& name)
{
    if (DataHelper::getChartboosterCount(name) <= 0)
        return false;
    // Picking a name again still answers true but lists it once.
    if (std::find(selected_.begin(), selected_.end(), name) == selected_.end())
        selected_.push_back(name);
    return true;
}

void PreLevelPicks::used(const std::string& name)
{
    // Only the saved count changes; the name stays selected until clearSelection.
    DataHelper::setChartboosterCount(name, DataHelper::getChartboosterCount(name) - 1);
}
