#include "script/features/BoosterBar.h"

void BoosterBar::removeLightAnimation(int cell)
{
    if (armedBooster && cell != -1)
        placedBoosters.push_back(cell);
    resetBooster();
}

void BoosterBar::resetBooster()
{
    armedBooster.reset();
    boosterMark.reset();
}
