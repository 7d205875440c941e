/*
 * Builds the obstacle views over the board and feeds the targets they report into the head-up
 * display. A counted obstacle lowers the board's count at once, while the label changes after the
 * icon's flight time. Ice takes a shorter path, as its count has already dropped on the board.
 */
#include "script/level/LevelViewer.h"

#include "engine/CommonTime.h"
#include "platform/render/ClippingNode.h"
#include "script/board/GridModel.h"
#include "script/shell/Helper.h"

void LevelViewer::makeObstacleViews()
{
    const GridModel& model = GridModel::instance();
    obstacleViews = std::make_unique<ObstacleViews>(
        ObstacleViews::Layers{*this, static_cast<platform::ClippingNode&>(*crop), *ornamentBatch}, model.Column,
        model.Row, static_cast<float>(model.GridWidth), static_cast<float>(model.GridHeight),
        [this](const std::string& name, float x, float y) {
            // Tested at each call, so an effect is skipped while there is no particle object.
            if (particle)
                particle->showByName(*this, name, x, y);
        },
        [this](int targetId) { countObstacleTarget(targetId); });
}

void LevelViewer::countObstacleTarget(int targetId)
{
    if (!features.hud.slot(targetId) || targetCount(targetId) == 0)
        return;
    lowerTarget(targetId);
    showTargetUnit(targetId);
}

// The board's ice slot has already dropped by one; the scene's slot follows it.
void LevelViewer::flyIceToTarget(int)
{
    DropItem* found = features.hud.slot(CHESSID_ICE);
    if (!found)
        return;
    found->count = targetCount(CHESSID_ICE);
    showTargetUnit(CHESSID_ICE);
}

void LevelViewer::showTargetUnit(int targetId)
{
    Helper::playEffect(SOUND_COLLECT);
    // The label change runs after this call has returned, so forThisLevel() ties it to the level
    // that asked for it.
    Common::delayExecute(forThisLevel([this, targetId] {
        updateDropItemLabel(targetId, true);
        changeDropItemCount(targetId, -1);
    }), tuning.board.chessFlyTime);
}
