#pragma once

#include "engine/EventCenter.h"
#include "script/board/GridModel.h"
#include "script/board/RuleConstants.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Board;

// What each board event carries: one struct a name. The event centre still delivers by name,
// with its timing rules (a clearing post cancels the name's pending ones, a keeping post does
// not, delays run on the scheduler); the struct travels as the post's one argument, so a
// handler reads fields instead of positions.
namespace BoardEvents {

using Cells = std::vector<int>;

// ---- Rules to the scene and the play ----
struct ChangeMoveTimes {
    static constexpr std::string_view name = GridModel::EVENT_C2V_CHANGEMOVETIMES;
    int change = 0;
    bool animate = false;
};
struct MatchBegan {
    static constexpr std::string_view name = GridModel::EVENT_C2V_MATCHBEGAN;
    Cells cells;
    std::optional<int> removalType;
    bool byBooster = false;
};
struct InfectComplete {
    static constexpr std::string_view name = GridModel::EVENT_C2V_INFECT_COMPLETE;
};
struct SwallowComplete {
    static constexpr std::string_view name = GridModel::EVENT_C2V_SWALLOW_COMPLETE;
    // Shared: the swallow animations add their cells after the post, before it is delivered.
    std::shared_ptr<const Cells> eaten;
};

// ---- Special pairs, step by step ----
struct Match4HVx4HV {
    static constexpr std::string_view name = GridModel::EVENT_M2V_MATCH4HVx4HV;
    Cells cells;
    int rayCell = 0;
    std::string rayFrame;
    int direction = 0;
    bool fall = false;
};
struct Match4HVxL {
    static constexpr std::string_view name = GridModel::EVENT_M2V_MATCH4HVxL;
    Cells cells;
    int rayCell = 0;
    std::string rayFrame;
    int direction = 0;
    bool fall = false;
};
struct MatchLxL {
    static constexpr std::string_view name = GridModel::EVENT_M2V_MATCHLxL;
    Cells cells;
    bool fall = false;
};
struct Match5x4HVL {
    static constexpr std::string_view name = GridModel::EVENT_M2V_MATCH5x4HVL;
    int step = 0;
    int bombCell = 0;
    int partnerCell = 0;
    Cells cells;
    SpecialKind kind{};
    bool fall = false;
};
struct Match5x5 {
    static constexpr std::string_view name = GridModel::EVENT_M2V_MATCH5x5;
    int step = 0;
    Cells cells;
    bool fall = false;
};
struct Match5xBubble {
    static constexpr std::string_view name = GridModel::EVENT_M2V_MATCH5xBUBBLE;
    int step = 0;
    Cells cells;
    bool fall = false;
};

// ---- The scene's swaps to the rules ----
struct SwapCheck {
    static constexpr std::string_view name = GridModel::EVENT_V2C_SWAPCHECK;
    int first = 0;
    int second = 0;
    Board* board = nullptr;
};
struct SwapComplete {
    static constexpr std::string_view name = GridModel::EVENT_V2C_SWAPCOMPLETE;
    int first = 0;
    int second = 0;
    Board* board = nullptr;
};
struct SwapRollbackComplete {
    static constexpr std::string_view name = GridModel::EVENT_V2C_SWAPROLLBACKCOMPLETE;
    int first = 0;
    int second = 0;
    Board* board = nullptr;
};
struct LoadLevelMatch {
    static constexpr std::string_view name = GridModel::EVENT_V2V_LOADLEVELMATCH;
    Board* board = nullptr;
};

// ---- The play's own steps ----
struct MoveChess {
    static constexpr std::string_view name = GridModel::EVENT_V2V_MOVECHESS;
};
struct DropComplete {
    static constexpr std::string_view name = GridModel::EVENT_V2V_DROPCOMPLETE;
};
struct RemoveOneChess {
    static constexpr std::string_view name = GridModel::EVENT_V2V_REMOVEONECHESS;
    int cell = 0;
    std::optional<int> removalType;
};
struct RandomChange {
    static constexpr std::string_view name = GridModel::EVENT_RANDOM_CHANGE;
};
struct SwapChessForGinger {
    static constexpr std::string_view name = GridModel::EVENT_SWAP_CHESS_FORGINGER;
    int gingerCell = 0;
    int aboveCell = 0;
};
struct MouseMoveComplete {
    static constexpr std::string_view name = GridModel::EVENT_MOUSE_MOVE_COMPLETE;
    Cells eaten;
};
struct BeganShuffle {
    static constexpr std::string_view name = GridModel::EVENT_V2V_BEGANSHUFFLE;
};
struct Shuffle {
    static constexpr std::string_view name = GridModel::EVENT_V2V_SHUFFLE;
};
struct ShuffleMoveBack {
    static constexpr std::string_view name = GridModel::EVENT_V2V_SHUFFLEMOVEBACK;
    bool success = false;
};
struct CompleteShuffle {
    static constexpr std::string_view name = GridModel::EVENT_V2V_COMPLETESHUFFLE;
    bool success = false;
};
struct AutoHint {
    static constexpr std::string_view name = GridModel::EVENT_V2V_AUTOHINT;
};
struct EmmitBounceStar {
    static constexpr std::string_view name = GridModel::EVENT_V2V_EMMITBOUNCESTAR;
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
    int cell = 0;
};

// ---- The scene's own moments ----
struct StartPlay {
    static constexpr std::string_view name = GridModel::EVENT_V2V_STARTPLAY;
};
struct ShowComplete {
    static constexpr std::string_view name = GridModel::EVENT_V2V_SHOWCOMPLETE;
};
struct BoomExplosion {
    static constexpr std::string_view name = GridModel::EVENT_V2V_BOOMEXPLOSION;
};
struct GameOver {
    static constexpr std::string_view name = GridModel::EVENT_V2V_GAMEOVER;
};

// A clearing post: cancels the name's pending posts first.
template <class Event>
void post(EventCenter& center, double delay, Event event)
{
    center.postEvent(std::string(Event::name), delay, {std::move(event)});
}

// A keeping post: the name's pending posts stay.
template <class Event>
void postKeeping(EventCenter& center, double delay, Event event)
{
    center.postEventWithoutClear(std::string(Event::name), delay, {std::move(event)});
}

// The event centre's handler for one event: a post that does not carry the struct is an error,
// which the centre hands to the error trap.
template <class Event>
EventCenter::Function handler(std::function<void(const Event&)> handle)
{
    return [handle = std::move(handle)](const EventCenter::Args& args) {
        handle(std::any_cast<const Event&>(args.at(0)));
    };
}

template <class Event>
void listen(EventCenter& center, EventCenter::Responder responder, const std::string& key,
            std::function<void(const Event&)> handle)
{
    center.registerListener(std::string(Event::name), responder, key, handler<Event>(std::move(handle)));
}

} // namespace BoardEvents
