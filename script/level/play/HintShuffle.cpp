/*
 * Looks for a possible move and either arms a delayed hint or starts a shuffle. The shuffle is a
 * relay of board events, BeganShuffle, Shuffle, ShuffleMoveBack and CompleteShuffle, in which each
 * handler queues its animation and posts the next event. Touch stays closed through the relay and
 * opens again only on success; shufflePending_ spans the same stretch.
 */
#include "script/level/play/HintShuffle.h"

#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/MatchAlgorithm.h"
#include "script/level/play/LevelPlay.h"

bool HintShuffle::postHint()
{
    cancelHint();
    PlayState& state = play_.state();
    // Checked before isHintDisable, so a board without a move is shuffled even when hints are off.
    if (MatchAlgorithm::autoHint(play_.board()).empty()) {
        shufflePending_ = true;
        play_.post(play_.tuning().shuffleBeganDelay, BoardEvents::BeganShuffle{});
        state.canTouch = false;
        return false;
    }
    if (!state.isHintDisable)
        play_.post(play_.tuning().autoHintTime, BoardEvents::AutoHint{});
    return true;
}

void HintShuffle::autoHint()
{
    // The move is searched again when the delay is over; the cells are kept so that cancelHint can
    // switch off just these.
    for (int cell : MatchAlgorithm::autoHint(play_.board())) {
        play_.host().pieces.hintChess(cell, true);
        hintChess_.push_back(cell);
    }
}

void HintShuffle::cancelHint()
{
    play_.cancel(GridModel::EVENT_V2V_AUTOHINT);
    for (int cell : hintChess_)
        play_.host().pieces.hintChess(cell, false);
    hintChess_.clear();
}

void HintShuffle::disableHint()
{
    cancelHint();
    play_.state().isHintDisable = true;
}

void HintShuffle::enableHint(bool isButtonHint)
{
    play_.state().isHintDisable = false;
    if (isButtonHint)
        postHint();
}

std::vector<int> HintShuffle::plainPieces() const
{
    std::vector<int> cells;
    const Board& board = play_.board();
    for (int index = 1; index <= board.cellCount(); ++index) {
        if (GridUtil::isNormalItem(index, board))
            cells.push_back(index);
    }
    return cells;
}

void HintShuffle::beganShuffle()
{
    play_.state().canTouch = false;
    // The notice answers through a callback, not a board event, so cancelling events cannot stop
    // it; the guard does.
    play_.host().handOffs.playShuffleNotice(play_.forThisLevel([this] {
        const PlayTuning& tuning = play_.tuning();
        for (int cell : plainPieces())
            play_.host().pieces.queueSpriteScale(cell, tuning.shuffleScaleDelay, tuning.shuffleScaleTime, false);
        // The extra 0.05 lets the shrinking end before the colours change.
        play_.post(tuning.shuffleScaleDelay + tuning.shuffleScaleTime + 0.05, BoardEvents::Shuffle{});
    }));
}

void HintShuffle::shuffle()
{
    Board& board = play_.board();
    // Taken once, so that cells[i] and before[i] stay paired whatever the attempts do to the
    // board.
    const std::vector<int> cells = plainPieces();
    std::vector<std::uint16_t> before;
    for (int cell : cells)
        before.push_back(board.at(cell)->bubble);
    bool success = false;
    for (int attempt = 0; attempt < SHUFFLE_ATTEMPTS && !success; ++attempt) {
        // Each attempt re-colours every plain piece in the cell data only; the views follow once a
        // board with a move is found.
        for (int cell : cells)
            GridUtil::unmatchGenerate(cell, board, play_.random());
        success = !MatchAlgorithm::autoHint(board).empty();
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (success) {
            play_.host().pieces.setChessViewItem(cells[i], board.at(cells[i])->bubble);
            // The new look must start at scale zero for shuffleMoveBack to grow it.
            play_.host().pieces.setSpriteScaleZero(cells[i]);
        } else {
            // The views keep their old colours, and so do the cells they stand for.
            board.at(cells[i])->bubble = before[i];
        }
    }
    play_.post(0.05, BoardEvents::ShuffleMoveBack{success});
}

void HintShuffle::shuffleMoveBack(bool success)
{
    const Board& board = play_.board();
    const double step = play_.tuning().shuffleScaleTime;
    double delay = 0;
    std::optional<int> lastRow;
    bool first = true;
    // Runs after a failed shuffle as well, since beganShuffle shrank the pieces either way.
    for (int cell : plainPieces()) {
        const int row = board.rowOf(cell);
        if (!first && row != lastRow) {
            lastRow = row;
            delay += step;
        }
        first = false;
        play_.host().pieces.queueSpriteScale(cell, delay, step, true);
    }
    play_.post(delay, BoardEvents::CompleteShuffle{success});
}

void HintShuffle::completeShuffle(bool success)
{
    // Cleared before postHint, which may set it again.
    shufflePending_ = false;
    if (success) {
        postHint();
        play_.state().canTouch = true;
        return;
    }
    // Touch is left closed here, and the level ends when the fail animation calls back.
    play_.host().handOffs.failShuffle();
    play_.host().handOffs.playFailAnimation(play_.forThisLevel([this] { failByShuffle(); }));
}

void HintShuffle::failByShuffle() { play_.host().handOffs.gameOver(); }

void HintShuffle::cancelShuffle()
{
    shufflePending_ = false;
    play_.cancel(GridModel::EVENT_V2V_BEGANSHUFFLE);
    play_.cancel(GridModel::EVENT_V2V_SHUFFLE);
    play_.cancel(GridModel::EVENT_V2V_SHUFFLEMOVEBACK);
}

void HintShuffle::cancelEvent()
{
    // Goes through all registered names, so it also drops waiting falls, removals and pair
    // effects, not just hint and shuffle.
    for (std::string_view name : GridModel::registeredEvents)
        play_.cancel(name);
}
