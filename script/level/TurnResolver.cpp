/*
 * Carries a settled board from its last match to the next state of the level. matchComplete shows
 * a praise picture or skips it, and either way control reaches doMatchComplete, which picks one
 * outcome and starts the hint, the bonus phase, an offer or the win. The session is shared by
 * these steps: its state, move counter, match score and touch switch decide what a pass may do.
 * Losses, explosions and the win end in delayed board events, so those methods return before their
 * effect is seen. Animation callbacks go through the run guard.
 */
#include "script/level/TurnResolver.h"

#include "script/level/Chess.h"
#include "script/level/LevelDisplay.h"
#include "script/level/LevelSession.h"
#include "script/level/LevelTuning.h"
#include "script/level/ObstacleTiming.h"
#include "script/level/PieceViews.h"
#include "script/level/TargetTasks.h"
#include "script/level/play/LevelPlay.h"

#include "engine/EventCenter.h"
#include "engine/XLog.h"
#include "engine/ui/LayoutMarks.h"
#include "script/board/Board.h"
#include "script/board/BoardEvents.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelRun.h"
#include "script/features/FeatureReports.h"
#include "script/features/LevelFeatures.h"
#include "script/shell/Helper.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <algorithm>

namespace {

// While one of these states holds, doMatchComplete puts off the no-moves, bomb and win outcomes
// and posts no hint.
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

TurnResolver::TurnResolver(Screen screen, Board& board, LevelSession& session, LevelPlay& play,
                           LevelFeatures& features, PieceViews& pieces, TargetTasks& tasks, ObstacleTiming& timing,
                           LevelDisplay& display, const LevelTuning& tuning, const LevelRun& run)
    : screen_(screen), board_(board), session_(session), play_(play), features_(features), pieces_(pieces),
      tasks_(tasks), timing_(timing), display_(display), tuning_(tuning), run_(run)
{
}

bool TurnResolver::isComplete() const
{
    return play_.bonus().isComplete();
}

void TurnResolver::matchComplete()
{
    // Runs parallel to tuning_.praise: sounds[i] belongs to praise[i], so a tier added to the
    // tuning needs its sound here.
    static constexpr std::string_view sounds[] = {SOUND_UNBELIEVABLE, SOUND_AMAZING, SOUND_GREAT, SOUND_NICE};
    if (!isComplete()) {
        // The first tier within reach wins, so the tiers must run from the highest score to the
        // lowest. With tiers at 300, 200 and 100, a match score of 250 stops at the second one and
        // plays SOUND_AMAZING.
        for (std::size_t i = 0; i < tuning_.praise.size(); ++i) {
            if (tuning_.praise[i].score <= session_.matchScore) {
                Helper::playEffect(sounds[i]);
                playPraise(tuning_.praise[i].popSprite, "NicePopAnimation", false);
                return;
            }
        }
        // No tier was reached, so there is no animation whose end would run the completion step;
        // it runs right here.
        session_.matchScore = 0;
        doMatchComplete();
        return;
    }
    // The completion praise is shown once; later passes of the won level go straight to the
    // completion step.
    if (session_.gameCompleteScoreShow) {
        session_.matchScore = 0;
        doMatchComplete();
        return;
    }
    Helper::playEffect(SOUND_STUFFED);
    session_.gameCompleteScoreShow = true;
    features_.cartoon->playComplete();
    // Lifts a win to at least the first star's threshold. updateScore takes a difference: with a
    // threshold of 1000 and a score of 800 it gets 200.
    const int score = features_.hud.scoreBar().getScore();
    if (score < session_.starScore[0])
        features_.hud.updateScore(static_cast<int>(session_.starScore[0]) - score);
    playPraise(tuning_.completeSprite, "MatchCompletePopAnimation", true);
}

// Both kinds of praise use the same picture. The match score is cleared and the pass goes on when
// the animation ends, not when this returns.
void TurnResolver::playPraise(const std::string& frame, const std::string& sequence, bool complete)
{
    platform::Node& picture = screen_.praisePicture;
    praiseFrame_ = frame;
    if (auto* sprite = dynamic_cast<platform::Sprite*>(&picture))
        sprite->setSpriteFrame(frame);
    // The pop's steps scale against the picture's layout scale.
    const float factor = complete ? 1.2f : 1.0f;
    // The scale is set from the layout marks, not from the current scale, so repeated praises
    // don't add up. A marked scale of 0.5 becomes 0.6 for the completion picture.
    const LayoutMarks& marks = LayoutMarks::of(picture);
    picture.setScale(static_cast<float>(marks.originalX.value_or(1) * factor),
                     static_cast<float>(marks.originalY.value_or(1) * factor));
    picture.setVisible(true);
    SequencePlayer::play(picture, sequence, 0, run_.guard([this] {
        session_.matchScore = 0;
        doMatchComplete();
    }));
}

void TurnResolver::doMatchComplete()
{
    // A fall armed meanwhile (a colour clear's last removals, during the praise) ends in a pass
    // of its own: deciding now would open the board while it still falls.
    if (!play_.fall().isSettled())
        return;
    // The old hint goes before the board changes; a pass that continues asks for a new one below.
    play_.hint().cancelHint();
    const bool dropped = checkDropItem();
    // Taken before the obstacle step. The last branch of the outcome choice asks isComplete()
    // again, so targets met by the step itself still count.
    const bool complete = isComplete();
    bool gingerTop = false;
    std::string gingerAnimation;
    bool boomAtZero = false;
    // A drop item that left means the board has to fall again, so obstacles and bombs wait for a
    // later pass. Bombs count down when no obstacle step ran, the player has moved a piece and
    // targets are still open.
    if (session_.state == GameState::GAMESTATE_GAMING && !dropped) {
        const ObstacleSteps::StepResult step = play_.obstacles().runFirstStep();
        gingerTop = step.gingerAtTop.has_value();
        gingerAnimation = step.gingerAtTop.value_or("");
        if (!step.ran && session_.chessMoved && !complete)
            boomAtZero = reduceBoom().first;
    }
    MatchCompleteState outcome = MatchCompleteState::MATCHCOMPLETE_STATE_CONTINUE;
    // Read after the obstacle step, so a state set by that step already counts as busy.
    const bool busy = isBusy(session_.state);
    // The order is the priority. With no moves left and a bomb at 0 in the same pass, the player
    // gets the offer for moves, not the one for the bomb.
    if (dropped)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_DROPITEMFLY;
    else if (session_.moveTimes <= 0 && !complete && !busy)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_NOMOVES;
    else if (gingerTop)
        outcome = MatchCompleteState::GINGERMAN_CLIMB_TOP;
    else if (boomAtZero && !complete && !busy)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_BOOM;
    else if (isComplete() && !busy)
        outcome = MatchCompleteState::MATCHCOMPLETE_STATE_COMPLETE;

    switch (outcome) {
    case MatchCompleteState::MATCHCOMPLETE_STATE_COMPLETE:
        // First pass of a won level: the moves left are saved before the bonus phase spends them,
        // because gameComplete reports them.
        if (session_.state == GameState::GAMESTATE_GAMING) {
            session_.remainMoveTimes = session_.moveTimes;
            session_.state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE;
            endPace_.start();
        }
        // Specials on the board fire first, and the falls they cause lead to further passes. Once
        // none is left, the bonus phase turns moves into stars; it sets GAMESTATE_COMPLETE itself,
        // and a later pass without specials then ends the level.
        if (!play_.bonus().tryRemoveExistsSpecialItem()) {
            if (session_.state == GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE)
                play_.bonus().bounceTime();
            else if (session_.state == GameState::GAMESTATE_COMPLETE)
                gameComplete();
        }
        break;
    case MatchCompleteState::MATCHCOMPLETE_STATE_CONTINUE:
        // Without a possible move the outcome changes to NOMATCH, which keeps the block below from
        // opening the board.
        if (!busy && !play_.hint().postHint())
            outcome = MatchCompleteState::MATCHCOMPLETE_STATE_NOMATCH;
        break;
    case MatchCompleteState::MATCHCOMPLETE_STATE_NOMOVES: play_.bonus().buyMoves(); break;
    case MatchCompleteState::GINGERMAN_CLIMB_TOP: play_.bonus().buyGinger(gingerAnimation); break;
    case MatchCompleteState::MATCHCOMPLETE_STATE_BOOM: play_.bonus().buyCancelBoom(-1); break;
    default: break;
    }

    if (outcome == MatchCompleteState::MATCHCOMPLETE_STATE_CONTINUE && session_.state != GameState::GINGER_CLIMB
        && session_.state != GameState::RANDOM_CHANGE && session_.state != GameState::GAMESTATE_MOUSE_MOVE
        && session_.state != GameState::INFECT_STATE) {
        session_.canTouch = true;
        // A new ginger man closes the board again, and DropComplete follows with a delay of 0.5.
        if (timing_.generateGingerMan()) {
            session_.canTouch = false;
            BoardEvents::post(EventCenter::instance(), 0.5, BoardEvents::DropComplete{});
        }
        display_.resetSounds();
    }
    // The bomb exemption lasts for one full pass. The early return for an unsettled board leaves
    // it set for the pass that follows.
    session_.notReduceBoom = false;
}

// Removes the drop items that stand on a hole and aren't locked. A true answer makes the caller
// skip obstacles and bombs for this pass, since the fall started here fills the emptied cells.
bool TurnResolver::checkDropItem()
{
    bool left = false;
    for (int index = 1; index <= board_.cellCount(); ++index) {
        const Grid& cell = *board_.at(index);
        if (cell.isDropHole && !cell.hasLock && cell.bubble != 0 && GridUtil::isDropItem(cell.bubble, board_)) {
            play_.removal().removeOneChess(index, REMOVETYPE_NORMAL, false);
            left = true;
        }
    }
    if (left) {
        Helper::playEffect(SOUND_TARGET_TO_HOLE);
        play_.fall().sendMovechessEvent(0);
    }
    return left;
}

// ---- Bombs ----

std::pair<bool, int> TurnResolver::reduceBoom()
{
    if (session_.isAlreadyReduceBoom)
        return {false, -1};
    // Set before the exemption is checked, so an exempt move uses up its countdown too and a later
    // pass of the same move doesn't catch up on it.
    session_.isAlreadyReduceBoom = true;
    if (session_.notReduceBoom)
        return {false, -1};
    bool zero = false;
    int zeroCell = -1;
    for (int index : GridUtil::getAllBoom(board_)) {
        Grid& cell = *board_.at(index);
        // Stops at 0: 3 becomes 2, 1 becomes 0, and a bomb already at 0 stays there and is
        // reported again.
        cell.boomCount = static_cast<std::int8_t>(std::max(cell.boomCount - 1, 0));
        if (Chess* view = pieces_.view(index))
            view->setBoom(cell.boomCount);
        if (cell.boomCount == 0) {
            zero = true;
            zeroCell = index;
        }
    }
    return {zero, zeroCell};
}

void TurnResolver::resetBoomToMax()
{
    for (int index : GridUtil::getAllBoom(board_)) {
        Grid& cell = *board_.at(index);
        Chess* view = pieces_.view(index);
        // Raises low counters only: a bomb at 2 goes to 5, one at 7 keeps its 7. The alert is
        // hidden on both.
        if (cell.boomCount < 5) {
            cell.boomCount = 5;
            if (view)
                view->scaleBoomFont();
        }
        if (view) {
            view->setBoom(cell.boomCount);
            view->hideBoomAlert();
        }
    }
}

void TurnResolver::findCanExplosionBoom()
{
    for (int index : GridUtil::getAllBoom(board_)) {
        // One explosion is enough to lose the level, so the search stops at the first bomb at 0.
        if (board_.at(index)->boomCount == 0) {
            boomExplosion(index);
            return;
        }
    }
}

void TurnResolver::boomExplosion(int index)
{
    if (Chess* view = pieces_.view(index))
        view->boomExplosion();
    // Posted even when the cell has no view, so the loss doesn't depend on the animation.
    BoardEvents::post(EventCenter::instance(), tuning_.explosionDelay, BoardEvents::BoomExplosion{});
}

void TurnResolver::boomExploded()
{
    features_.endCartoon->playFail(run_.guard(
        [] { BoardEvents::post(EventCenter::instance(), 0.1, BoardEvents::GameOver{}); }));
}

// ---- Ends ----

void TurnResolver::gameOver()
{
    // The dialog holds the reason for the loss, and both reports read it from there. A loss to the
    // ginger man skips the cartoon's fail animation.
    GameOverDialog& failed = *features_.dialogs.gameOver;
    if (!failed.isFailOfGinger())
        features_.cartoon->playFail();
    features_.services.report("gameover", std::to_string(session_.level) + " " + failed.getFailReason());
    FeatureReports::instance().levelFailed(session_.level, failed.getFailReason());
    session_.state = GameState::GAMESTATE_GAMEOVER;
    failed.show(true);
    XLog::debug("GameOver");
}

void TurnResolver::gameComplete()
{
    // The report is one line of level, score, stars, moves left at the win and match-5 coins, such
    // as "12 5400 2 3 0". It uses remainMoveTimes because the bonus phase has counted moveTimes
    // down.
    const ScoreBar& gauge = features_.hud.scoreBar();
    features_.services.report("levelcomplete",
                              std::to_string(session_.level) + " " + std::to_string(gauge.getScore()) + " "
                                  + std::to_string(gauge.getStar()) + " " + std::to_string(session_.remainMoveTimes)
                                  + " " + std::to_string(tasks_.getMatch5CoinCount()));
    features_.services.changeLife(1);
    session_.state = GameState::GAMESTATE_COMPLETE;
    // Ends the pace that doMatchComplete started on the first pass of the won level.
    endPace_.stop();
    BoardEvents::post(EventCenter::instance(), tuning_.showCompleDialogDelay, BoardEvents::ShowComplete{});
    XLog::debug("GameComplete");
    features_.settings->reset();
}

void TurnResolver::playShuffleNotice(std::function<void()> onEnd)
{
    platform::Node& notice = screen_.shuffleNotice;
    notice.setVisible(true);
    // The notice is hidden before onEnd runs, so onEnd finds the board without it.
    SequencePlayer::play(notice, "MatchCompletePopAnimation", 0, run_.guard([&notice, onEnd = std::move(onEnd)] {
        notice.setVisible(false);
        onEnd();
    }));
}

void TurnResolver::failShuffle()
{
    features_.dialogs.gameOver->failShuffle();
}

void TurnResolver::playFailAnimation(std::function<void()> onEnd)
{
    features_.endCartoon->playFail(run_.guard(std::move(onEnd)));
}

void TurnResolver::reportEvent(const std::string& name)
{
    features_.services.report(name, "");
}

// ---- Last-chance offers ----

bool TurnResolver::showBuyMoves()
{
    // The answer of this and the next two offers tells BonusPhase whether to report the dialog.
    return features_.dialogs.buyMoves->show();
}

bool TurnResolver::showBuyGinger(const std::string& animationName)
{
    return features_.dialogs.buyGinger->show(animationName);
}

bool TurnResolver::showBuyCancelBoom()
{
    return features_.dialogs.buyCancelBoom->show();
}
