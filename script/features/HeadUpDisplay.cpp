/*
 * Keeps the score, moves, level and target counters around the board in step with play. build()
 * has to run once before the rest, because the other methods use the widgets it creates;
 * startLevel() then rewrites them for each level. Targets are reached through slots_, which maps a
 * target id to a container owned by containers_, so an update for an id outside the level's
 * targets changes no counter. Flying copies travel on the board layer and report their landing
 * through a callback.
 */
#include "script/features/HeadUpDisplay.h"

#include "script/features/FeatureLayout.h"
#include "script/features/LevelScreen.h"

#include "script/board/GridModel.h"
#include "script/board/LevelTarget.h"
#include "engine/ui/ActionUtil.h"
#include "engine/ui/CommonPlacement.h"
#include "script/shell/ChessLayer.h"
#include "script/shell/GameConfig.h"
#include "script/shell/SequencePlayer.h"

#include <algorithm>

namespace {

// These names serve both as layout names and as keys of labels_. A label used through labels_[...]
// has to be listed here, or the lookup inserts a null pointer that is then dereferenced.
constexpr const char* kLabels[] = {"GameSceneScoreLabel", "MoveTimesLabel", "LevelLabel", "gameSceneLevel"};

} // namespace

void HeadUpDisplay::build(LevelScreen& screen)
{
    screen_ = &screen;
    scoreBar_ = ScoreBar::create();
    targetDialog_ = TargetDialog::create();
    // The jewels fly at a piece's size.
    const GridModel& grid = GridModel::instance();
    // The scale applies to both sides of a grid cell: a GridWidth of 80 with a Chess_Scale of 0.9
    // would give jewels 72 wide.
    const double pieceScale = GameConfig::instance().getNumber("Chess_Scale");
    jewelBar_ = GameFlyJewelBar::create(screen.uiLayer().shared_from_this(),
                                        static_cast<float>(grid.GridWidth * pieceScale),
                                        static_cast<float>(grid.GridHeight * pieceScale));
    for (int i = 1; i <= kSlotCount; ++i) {
        const std::string number = std::to_string(i);
        containers_[static_cast<std::size_t>(i - 1)] =
            DropItem::create("DropItemIcon" + number, "DropItemLabel" + number, "DropItemFullIcon" + number);
    }
    for (const char* name : kLabels)
        labels_[name] = FeatureLayout::label(name);
}

void HeadUpDisplay::startLevel(int level, const LevelTarget& target, int slotCount, int moves)
{
    setMoves(moves, false);
    showTargets(target, slotCount);
    // Stored before updateScore(0), which hands these thresholds to the gauge; that call also
    // brings the score label in line with the gauge just reset.
    starScore_ = target.starScore();
    scoreBar_->reset(starScore_);
    updateScore(0);
    labels_["LevelLabel"]->setString("Level " + std::to_string(level));
    labels_["gameSceneLevel"]->setNumber(level);
    jewelBar_->reset();
    targetDialog_->resetTarget(target.document());
}

// A layout container shows only when the target file names its slot; the level's targets fill
// the shown containers in slot order.
void HeadUpDisplay::showTargets(const LevelTarget& target, int slotCount)
{
    // Drops the previous level's ids, which would otherwise still lead to containers that now show
    // other targets.
    slots_.clear();
    const std::vector<LevelTargets::Slot>& wanted = target.targets().slots();
    // Advances only when a container is filled. If the document names drop1 and drop3 and there
    // are two targets, the second one goes to container 3, not 2.
    std::size_t next = 0;
    for (int i = 1; i <= kSlotCount; ++i) {
        const std::string number = std::to_string(i);
        const bool present = i <= slotCount && target.document().contains("drop" + number);
        FeatureLayout::node("DropItemContainer" + number)->setVisible(present);
        if (!present || next >= wanted.size())
            continue;
        DropItem& container = *containers_[static_cast<std::size_t>(i - 1)];
        const LevelTargets::Slot& one = wanted[next++];
        slots_[one.id] = &container;
        container.setItem(one.id, one.count);
        container.setType(one.isDrop ? "drop" : "");
        container.updateLabel(false, false);
    }
}

DropItem* HeadUpDisplay::slot(int id)
{
    // Uses find rather than the index operator, so that asking for an unknown id does not add a
    // null entry to the map.
    auto found = slots_.find(id);
    return found == slots_.end() ? nullptr : found->second;
}

void HeadUpDisplay::updateDropItemLabel(int id, bool countDown)
{
    if (DropItem* one = slot(id))
        one->updateLabel(true, countDown);
}

void HeadUpDisplay::raiseTarget(int id)
{
    DropItem* one = slot(id);
    if (!one)
        return;
    // Both numbers rise together, so their difference stays the same: 5 and 12 become 6 and 13.
    ++one->count;
    ++one->totalCount;
    one->updateLabel(true, false);
}

void HeadUpDisplay::flyToSlot(int id, platform::Vec2 world, double flyTime, std::function<void()> onArrive)
{
    DropItem* target = slot(id);
    if (!target) {
        // The callback still runs when there is nowhere to fly, so a caller waiting for the
        // landing can go on.
        if (onArrive)
            onArrive();
        return;
    }
    auto copy = platform::AnimationSprite::create();
    copy->setAnimation(std::to_string(id), false, false);
    const GridModel& grid = GridModel::instance();
    Common::setSpriteSize(*copy, grid.GridWidth, grid.GridHeight);
    platform::Node& layer = screen_->boardLayer();
    // The start point comes in world coordinates, while a child's position is relative to its
    // parent, hence the conversion.
    copy->setPosition(layer.convertToNodeSpace(world));
    layer.addChild(copy, CHESSLAYER_TOP);
    // The lambda holds the copy by shared pointer, which keeps it valid until it lands. It leaves
    // the layer before onArrive runs.
    ActionUtil::NodeFlyToNode(*copy, target->label(), flyTime, [copy, onArrive = std::move(onArrive)] {
        copy->removeFromParent(true);
        if (onArrive)
            onArrive();
    });
}

void HeadUpDisplay::updateScore(int points)
{
    scoreBar_->update(points, starScore_);
    // The total is read back from the gauge instead of being summed here, so label and gauge
    // cannot drift apart.
    labels_["GameSceneScoreLabel"]->setNumber(scoreBar_->getScore());
}

void HeadUpDisplay::setMoves(int moves, bool animate)
{
    StrokeTTFFont& label = *labels_["MoveTimesLabel"];
    label.setNumber(moves);
    if (animate)
        SequencePlayer::play(label, "MoveLabelAnimation");
}

void HeadUpDisplay::jewelFly(double boardX, double boardY)
{
    jewelBar_->jewelFly(boardX, boardY, screen_->boardLayer().getPosition());
}

std::string HeadUpDisplay::labelText(const std::string& name) const
{
    auto found = labels_.find(name);
    // An unknown name and a label without text both give an empty string.
    return found == labels_.end() ? std::string() : found->second->getString().value_or("");
}
