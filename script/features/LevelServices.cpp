#include "script/features/LevelServices.h"

#include "engine/XLog.h"
#include "script/shell/DataHelper.h"
#include "social/UpdateMaskScore.h"

#include <algorithm>

void LevelServices::changeLife(int change)
{
    const int lives = std::clamp(DataHelper::getLifeCount() + change, 0, DataHelper::MAX_LIFE_COUNT);
    DataHelper::setLifeCount(lives);
}

void LevelServices::report(const std::string& event, const std::string& detail)
{
    reports.push_back(event + " " + detail);
    XLog::info("report ", event, " ", detail);
}

void LevelServices::putUpdateScore()
{
    ++scoreUploads;
    UpdateMaskScore::putUpdateScore();
}

void LevelServices::showMessage(const std::string& text)
{
    messages.push_back(text);
    XLog::error(text);
}
