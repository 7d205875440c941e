#include "script/level/sim/LevelTouches.h"

#include "script/level/sim/TurnReport.h"

#include "platform/core/Director.h"
#include "script/board/GridUtil.h"
#include "script/level/LevelViewer.h"

platform::Vec2 LevelTouches::cellPoint(LevelViewer& scene, int index)
{
    return scene.convertToWorldSpace(
        platform::Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))});
}

void LevelTouches::swap(LevelViewer& scene, int from, int to)
{
    platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
    touches.touchBegan(cellPoint(scene, from));
    touches.touchMoved(cellPoint(scene, to));
    touches.touchEnded(cellPoint(scene, to));
    platform::Director::instance().drawFrame();
}

bool LevelTouches::takesTouch(LevelViewer& scene)
{
    return scene.canTouch && !scene.specialTouch && scene.state == GameState::GAMESTATE_GAMING;
}

bool LevelTouches::hasEnded(LevelViewer& scene)
{
    return TurnReport::outcomeOf(scene) != TurnReport::Outcome::Playing;
}
