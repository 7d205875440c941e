/*
 * Answers questions about the running game from the director, the shell's records, the
 * named-object pool and the level's snapshot. The central one is sceneName, which trusts the
 * shell's record only when the recorded layer hangs under the scene the director is running. level
 * builds on it, and holds turns a script's condition into a call to one of these readers. Nothing
 * is cached, so an answer is good only until the next frame.
 */
#include "app/drive/GameProbe.h"

#include "engine/ui/Button.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Director.h"
#include "script/level/LevelViewer.h"
#include "script/level/sim/TurnReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"

#include <algorithm>

namespace {

const platform::Node* rootOf(const platform::Node& node)
{
    // A node without a parent is its own root, so the result is never null.
    const platform::Node* top = &node;
    while (top->getParent())
        top = top->getParent();
    return top;
}

bool showsLoadingScreen(const platform::Scene& scene)
{
    const auto& children = scene.getChildren();
    // Looks at the scene's direct children only; a loading layer nested deeper would not count.
    return std::any_of(children.begin(), children.end(),
                       [](const platform::NodePtr& child) { return dynamic_cast<LoadingScene*>(child.get()); });
}

} // namespace

std::string GameProbe::sceneName()
{
    const platform::ScenePtr& running = platform::Director::instance().getRunningScene();
    if (!running)
        return "unknown";
    // The shell records a scene when it builds it; it is on screen once the director swapped it in.
    const platform::NodePtr layer = Helper::runningInstance();
    // During a hand-over the shell already records the new layer while the old scene still runs.
    // The roots then differ, and the answer falls through to the loading-screen check.
    if (layer && rootOf(*layer) == running.get()) {
        // The reports name the story "unknown"; a drive script names it.
        if (Helper::runningSceneKind() == Helper::SceneKind::Cartoon)
            return "CartoonScene";
        return Helper::getCurrentSceneString();
    }
    return showsLoadingScreen(*running) ? "LoadingScene" : "unknown";
}

platform::NodePtr GameProbe::visibleObject(const std::string& name)
{
    platform::NodePtr node = NamedObjects::instance().getObjectByName(name);
    return node && Common::inherientVisible(*node) ? node : nullptr;
}

std::vector<std::string> GameProbe::touchableNames()
{
    std::vector<std::string> names;
    for (const auto& [name, weak] : NamedObjects::instance().getNamedPool()) {
        const platform::NodePtr node = weak.lock();
        // An object that has gone leaves an expired weak pointer; lock gives null, the cast of
        // null gives null, and the entry is skipped.
        const auto* button = dynamic_cast<const Button*>(node.get());
        if (button && button->isEnable() && button->getRegisteredPriority() && Common::inherientVisible(*button))
            names.push_back(name);
    }
    return names;  // the pool is ordered by name
}

// The one place that reads the level: its snapshot.
std::optional<GameProbe::LevelReading> GameProbe::level()
{
    const std::shared_ptr<LevelViewer> scene = LevelViewer::instance();
    // The level object can exist before its scene is on screen, so both are checked.
    if (!scene || sceneName() != "GameScene")
        return std::nullopt;
    const LevelSnapshot shot = scene->snapshot();
    return LevelReading{shot.level, TurnReport::outcomeName(shot.outcome), shot.moves, shot.score};
}

int GameProbe::coins() { return DataHelper::getCoin(); }

int GameProbe::lives() { return DataHelper::getLifeCount(); }

bool GameProbe::holds(const DriveCondition& condition)
{
    switch (condition.kind) {
    case DriveCondition::Kind::Scene: return sceneName() == condition.value;
    case DriveCondition::Kind::Visible: return visibleObject(condition.value) != nullptr;
    case DriveCondition::Kind::LevelState: {
        const std::optional<LevelReading> reading = level();
        // Without a level on screen this is false for every value, "lost" included.
        return reading && reading->state == condition.value;
    }
    }
    return false;
}
