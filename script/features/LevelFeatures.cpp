#include "script/features/LevelFeatures.h"

void LevelFeatures::build(Hosts hosts)
{
    hud.build(hosts.screen);
    boosters.build(hosts.boosters, hosts.preLevelBoosters);
    tutorial.build(hosts.screen, std::move(hosts.tutorial));
}

void LevelFeatures::startLevel(const LevelStart& start)
{
    hud.startLevel(start.level, start.target, start.targetSlots, start.moves);
    boosters.startLevel();
    dialogs.startLevel();
    mascot.startLevel();
    settings.collapseSetting();
    tutorial.startLevel();
}
