/*
 * Brings a level from its files to the first moment of play. playLevel() loads the data, empties
 * the old board, fills the session and places the views before the other parts are reset. It
 * leaves the state at READYING; startPlay() later moves the target panel out and switches to
 * GAMING when that animation ends.
 */
#include "script/level/LevelViewer.h"

#include "engine/EventCenter.h"
#include "platform/core/Director.h"
#include "script/board/BoardEvents.h"
#include "script/board/GridModel.h"
#include "script/shell/Helper.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/SrcPicKeyToValue.h"

// A start of play, replays included: the level files are loaded, every part is reset for the
// level, and play opens after the entry animation.
void LevelViewer::playLevel()
{
    std::optional<LevelLoader::Loaded> loaded;
    try {
        loaded = levelLoader->loadLevel(session.level, leveldata());
    } catch (const std::exception& error) {
        // The loader changes nothing before both files are good, so the last board stays whole.
        features.services.showMessage("Level " + std::to_string(session.level) + " cannot be played: " + error.what());
        // A failed load ends the current run and its events before leaving for the map, since play
        // doesn't continue on the board that is still there.
        board_->run().end();
        cancelEvent();
        Helper::enterMapScene();
        return;
    }
    // The old end-of-level pace and the old pieces have to go before the new session values and
    // views take their place.
    resolver->endPace().stop();
    emptyBoard();
    LevelSession& s = session;
    s.target = loaded->target;
    // All three move counters start equal; the two counters for added moves start at zero.
    s.moveTimes = s.originalMoveTimes = s.remainMoveTimes = loaded->level.moves;
    s.boosterAddMoveTimes = s.reviveAddMoveTimes = 0;
    s.chessBoardMoveType = loaded->level.chessBoardMoveType;
    s.starScore = loaded->target.starScore();
    s.ChessboardWidth = loaded->chessboardWidth();
    s.ChessboardHeight = loaded->chessboardHeight();
    s.ChessboardTop = loaded->level.top;
    s.ChessboardBottom = loaded->level.bottom;
    s.bottomHasDropHole = loaded->level.bottomHasDropHole;
    s.colTop = loaded->level.colTop;
    s.hasInfected = false;
    // True here means "already done for this move". reduceBoom(), for one, returns at once, so
    // booms don't count down until executeSwap() clears the flags on the first swap.
    s.isRandomChange = s.isSwallowChess = s.isAlreadyReduceBoom = s.isGingerClimb = s.isMouseMove = true;
    backdrop->lay(leveldata());
    pieces->placeLevel();
    obstacleViews->placeLevel(leveldata());

    resetUI();
    playEnterAnimation();
    s.chessMoved = false;
    s.state = GameState::GAMESTATE_READYING;
    features.startLevel({s.level, *s.target, s.moveTimes, tuning.dropItemCount});
    tasks->startLevel();
    play_->startLevel();
    cancelEvent();
    controller->resetContinueMatchTime();
    s.gingerbreadMoves = s.mouseMoves = s.popupScore = s.matchScore = 0;
    // The starting number of mice, which addMouseMoves() compares with later. It has to be counted
    // after the board is loaded.
    s.totalMiceCount = timing->getMiceCount();
    // Touch stays closed at the start; doMatchComplete() opens it when a pass ends with play going
    // on.
    s.gameCompleteScoreShow = s.isHintDisable = s.canTouch = s.specialTouch = false;
    s.lastDropChess.reset();
    s.dropMode = DROPMODE_NORMAL;
    display->resetSounds();
    // Posted with a delay of 2 after the resets above, so its listeners meet a level that is fully
    // set up.
    BoardEvents::post(EventCenter::instance(), 2, BoardEvents::StartPlay{});
    features.services.report("enterlevel", std::to_string(s.level));
}

void LevelViewer::resetUI()
{
    for (const char* name : {"GameTargetDialog", "MatchCompleteScoreSprite", "shufflePicture"})
        object(name).setVisible(false);
    backdrop->placeBoard(session);
}

void LevelViewer::playEnterAnimation()
{
    // Move type 1 brings the board in from above with the start sound; any other value brings it
    // in from the right without that sound.
    if (session.chessBoardMoveType == 1) {
        Helper::playEffect(SOUND_STARTGAME);
        SequencePlayer::play(*this, "ChessboardMoveInFromUp");
    } else {
        SequencePlayer::play(*this, "ChessboardMoveInFromRight");
    }
    // The panel stays hidden until its move-in shows it from above the screen.
    platform::Node& panel = object("GameTargetDialog");
    SequencePlayer::play(panel, "TargetDialogMoveIn", 0.5,
                         forThisLevel([] { Helper::playEffect(SOUND_READY_GO); }));
}

void LevelViewer::startPlay()
{
    // The work waits for the panel to leave. The events are posted and boosters dispatched before
    // the state becomes GAMING, and onTouchBegan() refuses piece selection until then.
    SequencePlayer::play(object("GameTargetDialog"), "TargetDialogMoveOut", 0, forThisLevel([this] {
        EventCenter::instance().postEvent("StartPlay", 0, {session.level, UILayer});
        BoardEvents::post(EventCenter::instance(), 0, BoardEvents::MatchBegan{});
        features.boosters.dispatchBooster();
        session.state = GameState::GAMESTATE_GAMING;
    }));
}
