#include "script/level/LevelViewer.h"

#include "script/level/BoardBackground.h"
#include "script/shell/SequencePlayer.h"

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
        features.services.showMessage("Level " + std::to_string(level) + " cannot be played: " + error.what());
        ++levelRun_;
        cancelEvent();
        Helper::enterMapScene();
        return;
    }
    ++levelRun_;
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

    resetUI();
    playEnterAnimation();
    chessMoved = false;
    state = GameState::GAMESTATE_READYING;
    features.startLevel({level, *target, moveTimes, tuning.dropItemCount});
    updateDropItem();
    play_->startLevel();
    cancelEvent();
    controller->resetContinueMatchTime();
    gingerbreadMoves = mouseMoves = popupScore = matchScore = 0;
    totalMiceCount = getMiceCount();
    gameCompleteScoreShow = isHintDisable = canTouch = specialTouch = false;
    lastDropChess.reset();
    dropMode = DROPMODE_NORMAL;
    landSound_->reset();
    removeSound_->reset();
    EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2V_STARTPLAY), 2);
    resetMatch5Coin();
    features.services.report("enterlevel", std::to_string(level));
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
        if (cell.isGingerbread)
            view->setGingerbread(true);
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
    double x = (win.width - ChessboardWidth * model.GridWidth) / 2.0;
    double y = booster.getMaxY() + (distance - ChessboardHeight * model.GridHeight) / 2.0;
    y += (ChessboardTop - (model.Column - ChessboardBottom)) * model.GridHeight;
    y -= model.GridWidth;
    if (bottomHasDropHole)
        y += 0.3 * model.GridWidth;
    // Whole pixels: the board's pieces and tiles then meet on pixel edges at every window size.
    x = std::round(x);
    y = std::round(y);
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
        features.boosters.dispatchBooster();
        state = GameState::GAMESTATE_GAMING;
    }));
}

// The board's targets follow the display's slots, so the rules see the same counts.
void LevelViewer::updateDropItem()
{
    dropItemCountOnBoard.clear();
    leveldata().targets().clear();
    for (const auto& [id, slot] : features.hud.slots()) {
        if (id == COLLECT_FIRST_JEWEL && !leveldata().chessList().empty())
            leveldata().chessList().push_back(JEWEL_CHESS);
        dropItemCountOnBoard[id] = static_cast<int>(GridUtil::getBubbleByColor(id, leveldata()).size());
        leveldata().targets().addSlot(LevelTargets::Slot{id, slot->count, slot->isDrop});
    }
}

void LevelViewer::changeDropItemCount(int id, int change)
{
    dropItemCountOnBoard[id] += change;
}

void LevelViewer::updateDropItemLabel(int id, bool countDown)
{
    features.hud.updateDropItemLabel(id, countDown);
}

void LevelViewer::updateScore(int score)
{
    features.hud.updateScore(score);
}

void LevelViewer::updateMoveTimes(int moves, bool animate)
{
    features.hud.setMoves(moves, animate);
}
