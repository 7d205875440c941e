/*
 * Hands the boosters' requests on to the level scene: board and turn state are read from its
 * session, removals go out as events, and effects and special changes go to its effects and play.
 * The one piece of work done here is the five-move booster, whose icons are looked up once at
 * construction, so the scene's layout must be loaded by then.
 */
#include "script/level/SceneBoosterHost.h"

#include "engine/EventCenter.h"
#include "script/board/BoardEvents.h"
#include "script/board/RuleConstants.h"
#include "script/level/LevelViewer.h"

SceneBoosterHost::SceneBoosterHost(LevelViewer& scene) : scene_(scene)
{
    // A name the layout lacks yields a fresh empty node, so the flight is handed a valid node
    // either way.
    auto take = [&scene](const char* name) {
        platform::Node* node = scene.layoutObject(name);
        return node ? node->shared_from_this() : platform::Node::create();
    };
    fiveMoves_.getAddFiveMovesIcon(take("addFiveMovesCenterIcon"), take("addFiveMovesFlyIcon"));
}

Board& SceneBoosterHost::boosterBoard() { return scene_.leveldata(); }
int SceneBoosterHost::boosterLevel() const { return scene_.session.level; }
int SceneBoosterHost::boosterMoveTimes() const { return scene_.session.moveTimes; }
bool SceneBoosterHost::canTouch() const { return scene_.session.canTouch; }
void SceneBoosterHost::setCanTouch(bool value) { scene_.session.canTouch = value; }
bool SceneBoosterHost::isTouchingViewer() const { return scene_.isTouchingViewer(); }
platform::Node& SceneBoosterHost::boardLayer() { return scene_; }
platform::NodePtr SceneBoosterHost::uiLayer() { return LevelViewer::UILayer; }

void SceneBoosterHost::removeByBooster(const Cells& cells, double delay)
{
    BoardEvents::post(EventCenter::instance(), delay, BoardEvents::MatchBegan{cells, REMOVETYPE_LINE, true});
}

void SceneBoosterHost::cancelHint() { scene_.cancelHint(); }
void SceneBoosterHost::collapseSetting() { scene_.features.settings->reset(); }

// Sprite and batch are both asked for under the MatchL list; the two methods must keep naming the
// same one.
platform::AnimationSpritePtr SceneBoosterHost::takeSquareClearEffect()
{
    return scene_.effects->effect->takeForGood(EffectPool::List::MatchL);
}

platform::Node& SceneBoosterHost::squareClearBatch() { return *scene_.effects->effect->batch(EffectPool::List::MatchL); }

void SceneBoosterHost::playColorClear(const Cells& cells, std::function<void()> onEnd)
{
    scene_.effects->playColorClearEffects(cells, std::move(onEnd));
}

std::function<void()> SceneBoosterHost::forThisLevel(std::function<void()> continuation)
{
    return scene_.forThisLevel(std::move(continuation));
}

void SceneBoosterHost::showCombineChess(int index) { scene_.effects->showCombineChess(index); }

void SceneBoosterHost::changeToSpecial(int index, SpecialKind kind)
{
    scene_.play_->specials().changeToSpecial(index, kind);
}

void SceneBoosterHost::addBoosterMoves(int moves)
{
    // This is assigned, not summed, so a second call replaces the earlier figure while moveTimes
    // keeps growing: 3 moves left plus 5 gives 8 at once, before any flight and even if the label
    // is absent.
    scene_.session.boosterAddMoveTimes = moves;
    scene_.session.moveTimes += moves;
    platform::Node* label = scene_.layoutObject("MoveTimesLabel");
    if (!label)
        return;
    // The callback reads moveTimes when it runs, so the label shows the count of that moment.
    fiveMoves_.boosterUpdateMoveTimes(LevelViewer::UILayer, *label,
                                      scene_.forThisLevel([this] { scene_.updateMoveTimes(scene_.session.moveTimes, true); }));
}
