#include "script/level/LevelViewer.h"

#include "script/level/BoardBackground.h"
#include "script/level/SequencePlayer.h"

#include "engine/EventCenter.h"
#include "engine/XLog.h"
#include "engine/ui/LayoutMarks.h"
#include "platform/core/Director.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelError.h"
#include "script/shell/Helper.h"
#include "script/shell/SoundGroup.h"

#include <algorithm>

void LevelViewer::playLevel()
{
    std::optional<LevelLoader::Loaded> loaded;
    try {
        loaded = levelLoader->loadLevel(level, leveldata());
    } catch (const std::exception& error) {
        // The loader changes nothing before both files are good, so the last board stays whole.
        features.showMessage("Level " + std::to_string(level) + " cannot be played: " + error.what());
        ++levelRun_;
        cancelEvent();
        Helper::enterMapScene();
        return;
    }
    ++levelRun_;
    features.buyMovesCount = 1;
    emptyBoard();
    target = loaded->target;
    moveTimes = originalMoveTimes = remainMoveTimes = loaded->level.moves;
    boosterAddMoveTimes = reviveAddMoveTimes = 0;
    chessBoardMoveType = loaded->level.chessBoardMoveType;
    starScore = loaded->target.starScore();
    ChessboardWidth = loaded->chessboardWidth();
    ChessboardHeight = loaded->chessboardHeight();
    ChessboardTop = loaded->level.top;
    ChessboardBottom = loaded->level.bottom;
    bottomHasDropHole = loaded->level.bottomHasDropHole;
    colTop = loaded->level.colTop;
    hasInfected = false;
    isRandomChange = isSwallowChess = isAlreadyReduceBoom = isGingerClimb = isMouseMove = true;
    layBackground();
    placeLoadedViews();
    updateMoveTimes(moveTimes, false);

    resetUI();
    playEnterAnimation();
    chessMoved = false;
    state = GameState::GAMESTATE_READYING;
    updateDropItem();
    scorebar.reset();
    updateScore(0);
    updateLevelLabel();
    play_->startLevel();
    cancelEvent();
    features.resetBooster();
    controller->resetContinueMatchTime();
    gingerbreadMoves = mouseMoves = popupScore = matchScore = 0;
    totalMiceCount = getMiceCount();
    gameCompleteScoreShow = isHintDisable = canTouch = specialTouch = false;
    lastDropChess.reset();
    dropMode = DROPMODE_NORMAL;
    landSound_->reset();
    removeSound_->reset();
    EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2V_STARTPLAY), 2);
    features.cartoonAnimation = "cartoonNormal";
    features.collapseSetting();
    resetMatch5Coin();
    features.report("enterlevel", std::to_string(level));
}

// Every playable cell with a piece gets its view, every cell the obstacle views its fields ask for.
void LevelViewer::placeLoadedViews()
{
    for (int index = 1; index <= leveldata().cellCount(); ++index) {
        const Grid& cell = *leveldata().at(index);
        if (cell.isEmpty || cell.bubble == 0)
            continue;
        std::shared_ptr<Chess> view = placeChessIntoView(index, cell.bubble);
        if (cell.boomCount >= 0)
            view->setBoom(cell.boomCount);
        if (cell.isMatch4H)
            view->setRemoveRow(true);
        else if (cell.isMatch4V)
            view->setRemoveColumn(true);
        else if (cell.isMatchL)
            view->setRemoveMatrix(true);
    }
    obstacleViews->placeLevel(leveldata());
}

// The tiles and walls of the loaded board, each from its pool.
void LevelViewer::layBackground()
{
    const GridModel& model = GridModel::instance();
    const auto width = static_cast<float>(model.GridWidth);
    const auto height = static_cast<float>(model.GridHeight);
    int place = 0;
    for (const BoardBackground::Tile& tile : BoardBackground::tiles(leveldata(), width, height)) {
        std::shared_ptr<BoardSprite> sprite = chessBoardPool->get();
        sprite->show(tile.frame, tile.width, tile.height);
        sprite->setPosition(tile.x, tile.y);
        tileBatch->addChild(sprite, tile.layer);
        ChessBoardBox[++place] = sprite;
    }
    for (const BoardBackground::Wall& wall : BoardBackground::walls(leveldata(), width, height)) {
        std::shared_ptr<BoardSprite> sprite = barrierPool->get();
        if (wall.bottom)
            sprite->showEvenly("horizon.png", width, 0);
        else
            sprite->showEvenly("verticle.png", 0, height);
        sprite->setPosition(wall.x, wall.y);
        ornamentBatch->addChild(sprite, CHESSLAYER_TOP);
        (wall.bottom ? horizonBarrierBox : verticleBarrierBox)[wall.index] = sprite;
    }
}

void LevelViewer::resetUI()
{
    features.hideDialogs();
    for (const char* name : {"GameTargetDialog", "MatchCompleteScoreSprite", "shufflePicture"})
        layoutObject(name)->setVisible(false);
    setChessboardToCenter();
}

void LevelViewer::setChessboardToCenter()
{
    const GridModel& model = GridModel::instance();
    const platform::Size win = platform::Director::instance().getWinSize();
    const platform::Rect head = layoutObject("HeadPanel")->getBoundingBox();
    const platform::Rect booster = layoutObject("gameBoosterParent")->getBoundingBox();
    const double distance = head.getMinY() - booster.getMaxY();
    const double x = (win.width - ChessboardWidth * model.GridWidth) / 2.0;
    double y = booster.getMaxY() + (distance - ChessboardHeight * model.GridHeight) / 2.0;
    y += (ChessboardTop - (model.Column - ChessboardBottom)) * model.GridHeight;
    y -= model.GridWidth;
    if (bottomHasDropHole)
        y += 0.3 * model.GridWidth;
    setPosition(static_cast<float>(x), static_cast<float>(y));
    LayoutMarks::of(*this).posX = x;
    LayoutMarks::of(*this).posY = y;
}

void LevelViewer::playEnterAnimation()
{
    if (chessBoardMoveType == 1) {
        Helper::playEffect(SOUND_STARTGAME);
        SequencePlayer::play(*this, "ChessboardMoveInFromUp");
    } else {
        SequencePlayer::play(*this, "ChessboardMoveInFromRight");
    }
    platform::Node& panel = *layoutObject("GameTargetDialog");
    panel.setVisible(true);
    SequencePlayer::play(panel, "TargetDialogMoveIn", 0.5,
                         forThisLevel([] { Helper::playEffect(SOUND_READY_GO); }));
}

void LevelViewer::startPlay()
{
    SequencePlayer::play(*layoutObject("GameTargetDialog"), "TargetDialogMoveOut", 0, forThisLevel([this] {
        EventCenter::instance().postEvent("StartPlay", 0, {level, UILayer});
        EventCenter::instance().postEvent(std::string(GridModel::EVENT_C2V_MATCHBEGAN), 0,
                                          {Cells{}, &leveldata()});
        features.dispatchBooster();
        state = GameState::GAMESTATE_GAMING;
    }));
}

void LevelViewer::updateDropItem()
{
    dropItemCountOnBoard.clear();
    dropItem.clear();
    const std::vector<LevelTargets::Slot>& slots = target->targets().slots();
    const nlohmann::json& file = target->document();
    std::size_t next = 0;
    for (int i = 1; i <= std::min(tuning.dropItemCount, 4); ++i) {
        const bool present = file.contains("drop" + std::to_string(i));
        layoutObject("DropItemContainer" + std::to_string(i))->setVisible(present);
        DropItem& slot = dropItemContainer[static_cast<std::size_t>(i - 1)];
        slot.visible = present;
        if (!present || next >= slots.size())
            continue;
        const LevelTargets::Slot& wanted = slots[next++];
        if (wanted.id == COLLECT_FIRST_JEWEL && !leveldata().chessList().empty())
            leveldata().chessList().push_back(JEWEL_CHESS);
        dropItem[wanted.id] = &slot;
        slot.setItem(wanted.id, wanted.count);
        slot.setType(wanted.isDrop ? "drop" : "");
        slot.updateLabel(false, false);
        dropItemCountOnBoard[wanted.id] = static_cast<int>(GridUtil::getBubbleByColor(wanted.id, leveldata()).size());
    }
    // The board's own slots follow the scene's, so the rules see the same counts.
    leveldata().targets().clear();
    for (const auto& [id, slot] : dropItem)
        leveldata().targets().addSlot(LevelTargets::Slot{id, slot->count, slot->isDrop});
}

void LevelViewer::changeDropItemCount(int id, int change)
{
    dropItemCountOnBoard[id] += change;
}

void LevelViewer::updateDropItemLabel(int id, bool countDown)
{
    auto found = dropItem.find(id);
    if (found != dropItem.end())
        found->second->updateLabel(true, countDown);
}

void LevelViewer::updateScore(int score)
{
    scorebar.update(score, starScore);
    texts_["GameSceneScoreLabel"] = std::to_string(scorebar.getScore());
}

void LevelViewer::updateLevelLabel()
{
    texts_["LevelLabel"] = "level " + std::to_string(level);
    texts_["gameSceneLevel"] = std::to_string(level);
}

void LevelViewer::updateMoveTimes(int moves, bool animate)
{
    texts_["MoveTimesLabel"] = std::to_string(moves);
    if (animate)
        SequencePlayer::play(*layoutObject("MoveTimesLabel"), "MoveLabelAnimation");
}
