#include "script/features/HeadUpDisplay.h"

#include "script/features/LevelScreen.h"

#include "script/board/LevelTarget.h"
#include "script/shell/SequencePlayer.h"

#include <algorithm>

void HeadUpDisplay::build(LevelScreen& screen)
{
    screen_ = &screen;
}

void HeadUpDisplay::startLevel(int level, const LevelTarget& target, int slotCount, int moves)
{
    setMoves(moves, false);
    showTargets(target, slotCount);
    starScore_ = target.starScore();
    scoreBar_.reset();
    updateScore(0);
    labels_["LevelLabel"] = "level " + std::to_string(level);
    labels_["gameSceneLevel"] = std::to_string(level);
    setJewelCoins(0);
}

// A layout container shows only when the target file names its slot; the level's targets fill
// the shown containers in slot order.
void HeadUpDisplay::showTargets(const LevelTarget& target, int slotCount)
{
    slots_.clear();
    const std::vector<LevelTargets::Slot>& wanted = target.targets().slots();
    std::size_t next = 0;
    for (int i = 1; i <= std::min(slotCount, kSlotCount); ++i) {
        const std::string number = std::to_string(i);
        const bool present = target.document().contains("drop" + number);
        if (platform::Node* node = screen_->layoutObject("DropItemContainer" + number))
            node->setVisible(present);
        DropItem& container = containers_[static_cast<std::size_t>(i - 1)];
        container.visible = present;
        if (!present || next >= wanted.size())
            continue;
        const LevelTargets::Slot& one = wanted[next++];
        slots_[one.id] = &container;
        container.setItem(one.id, one.count);
        container.setType(one.isDrop ? "drop" : "");
        container.updateLabel(false, false);
    }
}

DropItem* HeadUpDisplay::slot(int id)
{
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
    ++one->count;
    ++one->totalCount;
    one->updateLabel(false, false);
}

void HeadUpDisplay::updateScore(int points)
{
    scoreBar_.update(points, starScore_);
    labels_["GameSceneScoreLabel"] = std::to_string(scoreBar_.getScore());
}

void HeadUpDisplay::setMoves(int moves, bool animate)
{
    labels_["MoveTimesLabel"] = std::to_string(moves);
    platform::Node* label = screen_ ? screen_->layoutObject("MoveTimesLabel") : nullptr;
    if (animate && label)
        SequencePlayer::play(*label, "MoveLabelAnimation");
}

void HeadUpDisplay::setJewelCoins(int count)
{
    labels_["match5Count"] = std::to_string(count);
}

std::string HeadUpDisplay::labelText(const std::string& name) const
{
    auto found = labels_.find(name);
    return found == labels_.end() ? std::string() : found->second;
}
