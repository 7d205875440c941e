/*
 * Passes the level's outside requests on to the map, the tutorial and the social hooks, and keeps
 * its own lists of reports and messages. The hooks sit in one static object, so all instances
 * share them.
 */
#include "script/features/LevelServices.h"

#include "engine/XLog.h"
#include "script/features/MapHub.h"
#include "script/features/TutorialEngine.h"

void LevelServices::changeLife(int change)
{
    MapHub::instance().changeLife(change);
}

bool LevelServices::isHasChessUseBooster(int level) const
{
    return TutorialEngine::getInstance().isHasChessUseBooster(level);
}

void LevelServices::report(const std::string& event, const std::string& detail)
{
    reports.push_back(event + " " + detail);
    XLog::info("report ", event, " ", detail);
}

namespace {

LevelServices::Social& installed()
{
    static LevelServices::Social social;
    return social;
}

} // namespace

void LevelServices::installSocial(Social social)
{
    // Replaces the whole set: a hook left empty in the new one is no longer called.
    installed() = std::move(social);
}

std::optional<std::string> LevelServices::installedPlayerSocialId()
{
    return installed().playerSocialId ? installed().playerSocialId() : std::nullopt;
}

void LevelServices::putUpdateScore()
{
    // Counts the request even when no hook is installed.
    ++scoreUploads;
    if (installed().putUpdateScore)
        installed().putUpdateScore();
}

void LevelServices::showMessage(const std::string& text)
{
    messages.push_back(text);
    XLog::error(text);
}
