#include "script/features/LevelFeatures.h"

#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "script/shell/DataHelper.h"

#include <algorithm>

void LevelFeatures::removeLightAnimation(int cell)
{
    if (armedBooster && cell != -1)
        placedBoosters.push_back(cell);
    resetBooster();
}

void LevelFeatures::playComplete(std::function<void()> then)
{
    cartoonAnimation = "cartoonComplete";
    Common::delayExecute(std::move(then), 0.3);
}

void LevelFeatures::playFail(std::function<void()> then)
{
    Common::delayExecute(std::move(then), 0.3);
}

void LevelFeatures::openOffer(Offer offer, std::function<void(bool bought)> onClose)
{
    offersOpened.push_back(offer);
    const bool bought = offerAnswer && offerAnswer(offer);
    Common::delayExecute([onClose = std::move(onClose), bought] { onClose(bought); }, 0);
}

void LevelFeatures::changeLife(int change)
{
    const int lives = std::clamp(DataHelper::getLifeCount() + change, 0, DataHelper::MAX_LIFE_COUNT);
    DataHelper::setLifeCount(lives);
}

void LevelFeatures::report(const std::string& event, const std::string& detail)
{
    reports.push_back(event + " " + detail);
    XLog::info("report ", event, " ", detail);
}

void LevelFeatures::showMessage(const std::string& text)
{
    messages.push_back(text);
    XLog::error(text);
}
