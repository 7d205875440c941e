/*
 * Connects the level's features once, then resets them one after another at each start of play.
 * The cartoons are created before the dialogs, which receive references to them.
 */
#include "script/features/LevelFeatures.h"

#include "script/features/LevelScreen.h"
#include "script/features/ToolBar.h"

void LevelFeatures::build(Hosts hosts)
{
    const platform::NodePtr screen = hosts.screen.uiLayer().shared_from_this();
    hud.build(hosts.screen);
    boosters.build(hosts.boosters, hosts.preLevelBoosters);
    cartoon = Cartoon::create();
    endCartoon = EndCartoon::create(screen);
    settings = std::make_unique<SettingModule>(
        screen, SettingModule::Level{hosts.acceptsTouches, [this](bool show) {
                     // The settings panel may ask for this when the booster bar is not built, and
                     // then there is no toolbar to switch.
                     if (boosters.isBuilt())
                         boosters.toolbar().showAllBooster(show);
                 }});
    dialogs.build({hosts.screen, hosts.offers, hosts.results, *cartoon, *endCartoon,
                   [this] { settings->backButtonCallback(); }});
    tutorial.build(hosts.screen, std::move(hosts.tutorial));
}

void LevelFeatures::startLevel(const LevelStart& start)
{
    hud.startLevel(start.level, start.target, start.targetSlots, start.moves);
    boosters.startLevel();
    dialogs.startLevel();
    cartoon->playNormal();
    settings->reset();
    tutorial.startLevel();
}
