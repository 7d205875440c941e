/*
 * Settles the board once a chain of matches has ended. matchComplete() may show praise first, then
 * doMatchComplete() lets drop items out, runs at most one obstacle step and picks a single
 * outcome: go on, offer help, or finish the level. Refused offers lead to gameOver(), by way of an
 * explosion in the boom case, while bought ones repair the board and continue. The flags for boom
 * counting are shared with the touch code, which clears them on a swap.
 */
#include "script/level/LevelViewer.h"

#include "script/shell/SequencePlayer.h"

#include "engine/EventCenter.h"
#include "engine/XLog.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/MatchAlgorithm.h"
#include "script/shell/Helper.h"
#include "script/shell/SoundGroup.h"

#include <algorithm>

namespace {

// While one of these states is on, doMatchComplete() neither ends the level nor offers moves or a
// boom cancel, and it doesn't look for a hint.
bool isBusy(GameState state)
{
    switch (state) {
    case GameState::RANDOM_CHANGE:
    case GameState::GINGER_CLIMB:
    case GameState::GAMESTATE_MOUSE_MOVE:
    case GameState::SWALLOW_CHESS:
    case GameState::INFECT_STATE: return true;
    default: return false;
    }
}

} // namespace

bool LevelViewer::isComplete() const
{
    return play_->bonus().isComplete();
}

void LevelViewer::matchComplete(Board& board)
{
    static constexpr std::string_view sounds[] = {SOUND_UNBELIEVABLE, SOUND_AMAZING, SOUND_GREAT, SOUND_NICE};
    if (!isComplete()) {
        // The first entry whose score is reached wins, so the entries must run from the highest
        // score down, and there may be no more than the four sounds. With scores 40, 30, 20 and
        // 10, a matchScore of 25 fails the first two and takes the third, SOUND_GREAT.
        for (std::size_t i = 0; i < tuning.praise.size(); ++i) {
            if (tuning.praise[i].score <= matchScore) {
                Helper::playEffect(sounds[i]);
                playPraise(tuning.praise[i].popSprite, "NicePopAnimation", false);
                // The pass isn't lost: playPraise() clears matchScore and calls doMatchComplete()
                // when its animation ends.
                return;
            }
        }
        matchScore = 0;
        doMatchComplete(board);
        return;
    }
    // The completion picture is shown once per level. Later passes of the finished level go
    // straight on, and playLevel() clears the flag for the next start.
    if (gameCompleteScoreShow) {
        matchScore = 0;
        doMatchComplete(board);
        return;
    }
    Helper::playEffect(SOUND_STUFFED);
    gameCompleteScoreShow = true;
    features.mascot.cartoonAnimation = "cartoonComplete";
    // A completed level is worth at least the first star. With a first star at 1000 and a score of
    // 940, the 60 missing points are added; a higher score is left alone.
    if (features.hud.scoreBar().getScore() < starScore[0])
        updateScore(static_cast<int>(starScore[0]) - features.hud.scoreBar().getScore());
    playPraise(tuning.completeSprite, "MatchCompletePopAnimation", true);
}

void LevelViewer::playPraise(const std::string& frame, const std::string& sequence, bool complete)
{
    platform::Node& picture = *layoutObject("MatchCompleteScoreSprite");
    praiseFrame_ = frame;
    const float factor = complete ? 1.2f : 1.0f;
    picture.setScale(factor);
    picture.setVisible(true);
    // The board is fetched again when the animation ends, so no reference to it is held across the
    // wait.
    SequencePlayer::play(picture, sequence, 0, forThisLevel([this] {
        matchScore = 0;
        doMatchComplete(leveldata());
    }));
}

// One resolver pass: exits, at most one obstacle step, then the level's fate.
void LevelViewer::doMatchComplete(Board& board)
{
    cancelHint();
    // Exits come first, because a drop item that leaves sets the pieces moving again. The obstacle
    // step and the boom count are then skipped, and the outcome below does nothing more.
    const bool dropped = checkDropItem(board);
    // Taken before the obstacle step. The last outcome test calls isComplete() again, since the
    // step may have met the final target.
    const bool complete = isComplete();
    bool gingerTop = false;
    std::string gingerAnimation;
    bool boomAtZero = false;
    if (state == GameState::GAMESTATE_GAMING && !dropped) {
        const ObstacleSteps::StepResult step = play_->obstacles().runFirstStep();
        gingerTop = step.gingerAtTop.has_value();
        gingerAnimation = step.gingerAtTop.value_or("");
        // Boom counts go down just when no obstacle step ran, so the two never happen in the same
        // pass, and not before the first swap of the level.
        if (!step.ran && chessMoved && !complete)
            boomAtZero = reduceBoom(board).first;
    }
    MatchCompleteState outcome = MatchCompleteState::MATCHCOMPLETE_STATE_CONTINUE;
    // Read after the obstacle step, which can have put the level into one of the busy states.
    const bool busy = isBusy(state);
    // The order is the priority. Being out of moves comes before a ginger at the top, and that
    // comes before a boom at zero, so one pass opens one offer at most.
    if (dropped)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_DROPITEMFLY;
    else if (moveTimes <= 0 && !complete && !busy)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_NOMOVES;
    else if (gingerTop)
        outcome = MatchCompleteState::GINGERMAN_CLIMB_TOP;
    else if (boomAtZero && !complete && !busy)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_BOOM;
    else if (isComplete() && !busy)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_COMPLETE;

    switch (outcome) {
    case MatchCompleteState::MATCHCOMPLETE_STATE_COMPLETE:
        // The first pass of a finished level saves the moves left and enters the bonus state.
        // Later passes find that state already set, so the saved number isn't overwritten while
        // the bonus uses up moves.
        if (state == GameState::GAMESTATE_GAMING) {
            remainMoveTimes = moveTimes;
            state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE;
        }
        // Special pieces still on the board go first; the bonus or the final report waits for a
        // pass in which none is removed.
        if (!tryRemoveExistsSpecialItem()) {
            if (state == GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE)
                bounceTime();
            else if (state == GameState::GAMESTATE_COMPLETE)
                gameComplete();
        }
        break;
    case MatchCompleteState::MATCHCOMPLETE_STATE_CONTINUE:
        // With no possible match the outcome changes to NOMATCH, which keeps the block below from
        // giving touch back.
        if (!busy && !postHintFound())
            outcome = MatchCompleteState::MATCHCOMPLETE_STATE_NOMATCH;
        break;
    case MatchCompleteState::MATCHCOMPLETE_STATE_NOMOVES: buyMoves(); break;
    case MatchCompleteState::GINGERMAN_CLIMB_TOP: buyGinger(gingerAnimation); break;
    case MatchCompleteState::MATCHCOMPLETE_STATE_BOOM: buyCancelBoom(); break;
    default: break;
    }

    if (outcome == MatchCompleteState::MATCHCOMPLETE_STATE_CONTINUE && state != GameState::GINGER_CLIMB
        && state != GameState::RANDOM_CHANGE && state != GameState::GAMESTATE_MOUSE_MOVE
        && state != GameState::INFECT_STATE) {
        canTouch = true;
        // A new ginger man closes touch again, and the drop-complete event follows after 0.5.
        if (generateGingerMan()) {
            canTouch = false;
            EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2V_DROPCOMPLETE), 0.5);
        }
        landSound_->reset();
        removeSound_->reset();
    }
    // The exemption set by a booster in onTouchEnd() lasts for one pass.
    notReduceBoom = false;
}

bool LevelViewer::checkDropItem(Board& board)
{
    bool left = false;
    // Cell numbers start at 1 and include cellCount() itself. The pieces are moved once after the
    // scan, however many items left.
    for (int index = 1; index <= board.cellCount(); ++index) {
        const Grid& cell = *board.at(index);
        if (cell.isDropHole && !cell.hasLock && cell.bubble != 0 && GridUtil::isDropItem(cell.bubble, board)) {
            removeOneChess(index, board, REMOVETYPE_NORMAL);
            left = true;
        }
    }
    if (left) {
        Helper::playEffect(SOUND_TARGET_TO_HOLE);
        sendMovechessEvent(0);
    }
    return left;
}

std::pair<bool, int> LevelViewer::reduceBoom(Board& board)
{
    if (isAlreadyReduceBoom)
        return {false, -1};
    // Set before the booster test, so a pass exempted by notReduceBoom still uses up this swap's
    // one reduction. executeSwap() clears the flag and swapRollback() sets it again.
    isAlreadyReduceBoom = true;
    if (notReduceBoom)
        return {false, -1};
    bool zero = false;
    int zeroCell = -1;
    for (int index : GridUtil::getAllBoom(board)) {
        Grid& cell = *board.at(index);
        // Stops at 0: a count of 1 becomes 0 and is reported, and a count already at 0 stays there
        // and is reported again. With several at zero, the last cell is returned.
        cell.boomCount = static_cast<std::int8_t>(std::max(cell.boomCount - 1, 0));
        if (auto view = ChessBox.find(index); view != ChessBox.end())
            view->second->setBoom(cell.boomCount);
        if (cell.boomCount == 0) {
            zero = true;
            zeroCell = index;
        }
    }
    return {zero, zeroCell};
}

void LevelViewer::resetBoomToMax()
{
    for (int index : GridUtil::getAllBoom(leveldata())) {
        Grid& cell = *leveldata().at(index);
        auto view = ChessBox.find(index);
        // Counts are raised to 5 but never lowered: 2 becomes 5, while 7 stays 7. The board's
        // value changes even if the cell has no view.
        if (cell.boomCount < 5) {
            cell.boomCount = 5;
            if (view != ChessBox.end())
                view->second->scaleBoomFont();
        }
        if (view != ChessBox.end()) {
            view->second->setBoom(cell.boomCount);
            view->second->hideBoomAlert();
        }
    }
}

void LevelViewer::findCanExplosionBoom()
{
    for (int index : GridUtil::getAllBoom(leveldata())) {
        if (leveldata().at(index)->boomCount == 0) {
            boomExplosion(index);
            // One explosion is enough to fail the level, so the search stops at the first boom at
            // zero.
            return;
        }
    }
}

void LevelViewer::boomExplosion(int index)
{
    if (auto view = ChessBox.find(index); view != ChessBox.end())
        view->second->boomExplosion();
    // Posted even when the cell has no view, so the failure goes on without the animation.
    EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2V_BOOMEXPLOSION), tuning.explosionDelay);
}

void LevelViewer::OnboomExplosionCallBack()
{
    // The viewer is looked up when the callback runs, and nothing happens if there is none. The
    // fail cartoon plays first, then the game-over event is posted.
    if (auto self = instance())
        self->features.mascot.playFail(self->forThisLevel(&LevelViewer::FailedByBoomExplosion));
}

void LevelViewer::FailedByBoomExplosion()
{
    EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2V_GAMEOVER), 0.1);
}

void LevelViewer::gameOver()
{
    if (!features.dialogs.isFailOfGinger())
        features.mascot.cartoonAnimation = "cartoonFail";
    features.services.report("gameover", std::to_string(level) + " " + features.dialogs.failReason);
    state = GameState::GAMESTATE_GAMEOVER;
    features.dialogs.showGameOver();
    XLog::debug("GameOver");
}

void LevelViewer::gameComplete()
{
    // The fields are separated by spaces, in this order: level, score, stars, moves left when the
    // targets were met, and coin count.
    features.services.report("levelcomplete", std::to_string(level) + " " + std::to_string(features.hud.scoreBar().getScore()) + " "
                                         + std::to_string(features.hud.scoreBar().getStar()) + " " + std::to_string(remainMoveTimes)
                                         + " " + std::to_string(match5CoinCount));
    features.services.changeLife(1);
    state = GameState::GAMESTATE_COMPLETE;
    EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2V_SHOWCOMPLETE), tuning.showCompleDialogDelay);
    XLog::debug("GameComplete");
    features.settings.collapseSetting();
}

// ---- Last-chance offers ----

void LevelViewer::buyMoves()
{
    play_->bonus().buyMoves();
}

void LevelViewer::buyGinger(const std::string& animation)
{
    play_->bonus().buyGinger(animation);
}

void LevelViewer::buyCancelBoom()
{
    play_->bonus().buyCancelBoom(-1);
}

std::function<void(bool)> LevelViewer::offerClosed(LevelDialogs::Offer offer)
{
    // The dialog may answer late, so the callback holds the viewer weakly and remembers the level
    // run. An answer from an earlier run is dropped, even if the same level is being replayed.
    return [weak = std::weak_ptr<LevelViewer>(std::static_pointer_cast<LevelViewer>(shared_from_this())),
            run = levelRun_, offer](bool bought) {
        auto self = weak.lock();
        if (self && self->levelRun_ == run)
            self->afterOffer(offer, bought);
    };
}

void LevelViewer::afterOffer(LevelDialogs::Offer offer, bool bought)
{
    if (bought) {
        if (offer == LevelDialogs::Offer::BuyMoves)
            changeMoveTimes(5, true);
        // Every purchase clears gingers and resets booms, whichever offer it came from, so that
        // another danger doesn't end the game right after. The gingers go first, because
        // generateGingerMan() looks at how many are left.
        changeAllGingerToNormal();
        generateGingerMan();
        resetBoomToMax();
        if (offer != LevelDialogs::Offer::BuyMoves)
            setBasicMoves();
        continueGame();
        return;
    }
    switch (offer) {
    case LevelDialogs::Offer::BuyMoves:
        features.dialogs.failNoMoves();
        features.mascot.playFail(forThisLevel([this] { gameOver(); }));
        break;
    case LevelDialogs::Offer::BuyGinger:
        features.dialogs.failGingerClimbTop();
        features.mascot.playFail(forThisLevel([this] { gameOver(); }));
        break;
    case LevelDialogs::Offer::BuyCancelBoom:
        features.dialogs.failBoom();
        // Game over isn't called here; it follows from the explosion event and the fail cartoon.
        findCanExplosionBoom();
        break;
    }
}

void LevelViewer::continueGame()
{
    play_->bonus().continueGame();
}

void LevelViewer::setBasicMoves()
{
    play_->bonus().setBasicMoves();
}

void LevelViewer::changeAllGingerToNormal()
{
    play_->specials().changeAllGingerToNormal();
}
