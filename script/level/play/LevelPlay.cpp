#include "script/level/play/LevelPlay.h"

#include "engine/EventCenter.h"
#include "platform/core/Scheduler.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"

#include <any>

namespace {

using Args = std::vector<std::any>;

template <class T>
T arg(const Args& args, std::size_t at)
{
    return std::any_cast<T>(args.at(at));
}

// An argument that may be missing or absent.
template <class T>
std::optional<T> optionalArg(const Args& args, std::size_t at)
{
    if (at >= args.size() || !args[at].has_value())
        return std::nullopt;
    if (const T* value = std::any_cast<T>(&args[at]))
        return *value;
    return std::nullopt;
}

std::vector<int> cellsArg(const Args& args, std::size_t at)
{
    if (auto shared = optionalArg<std::shared_ptr<std::vector<int>>>(args, at))
        return **shared;
    return arg<std::vector<int>>(args, at);
}

} // namespace

LevelPlay::LevelPlay(LevelPlayHost host, PlayTuning tuning, EventCenter& events, platform::Scheduler& scheduler,
                     platform::Random& random)
    : host_(host),
      tuning_(std::move(tuning)),
      events_(events),
      random_(random),
      removal_(*this),
      cells_(*this),
      fall_(*this, scheduler),
      obstacles_(*this),
      specials_(*this),
      hint_(*this),
      bonus_(*this)
{
}

LevelPlay::~LevelPlay()
{
    for (const std::string& name : registered_)
        events_.unregisterListener(name, this, "LevelPlay");
}

void LevelPlay::listen(std::string_view name, std::function<void(const Args&)> handler)
{
    registered_.emplace_back(name);
    events_.registerListener(std::string(name), this, "LevelPlay", std::move(handler));
}

void LevelPlay::registerHandlers()
{
    listen(GridModel::EVENT_C2V_MATCHBEGAN, [this](const Args& a) {
        removal_.matchBegan(cellsArg(a, 0), optionalArg<int>(a, 2), optionalArg<bool>(a, 3).value_or(false));
    });
    listen(GridModel::EVENT_V2V_MOVECHESS, [this](const Args&) { fall_.moveChess(); });
    listen(GridModel::EVENT_V2V_DROPCOMPLETE, [this](const Args&) { fall_.dropComplete(); });
    listen(GridModel::EVENT_V2V_REMOVEONECHESS,
           [this](const Args& a) { removal_.removeOneChess(arg<int>(a, 0), optionalArg<int>(a, 2), false); });
    listen(GridModel::EVENT_C2V_INFECT_COMPLETE, [this](const Args&) { obstacles_.infectComplete(); });
    listen(GridModel::EVENT_C2V_SWALLOW_COMPLETE, [this](const Args& a) { obstacles_.swallowComplete(cellsArg(a, 0)); });
    listen(GridModel::EVENT_RANDOM_CHANGE, [this](const Args&) { obstacles_.sendDropComplete(); });
    listen(GridModel::EVENT_SWAP_CHESS_FORGINGER,
           [this](const Args& a) { obstacles_.swapChessesForGinger(arg<int>(a, 0), arg<int>(a, 1)); });
    listen(GridModel::EVENT_MOUSE_MOVE_COMPLETE, [this](const Args& a) { obstacles_.mouseMoveComplete(cellsArg(a, 0)); });
    listen(GridModel::EVENT_M2V_MATCH4HVx4HV, [this](const Args& a) {
        specials_.match4HVx4HV(cellsArg(a, 0), arg<int>(a, 3), arg<std::string>(a, 4), arg<int>(a, 5), arg<bool>(a, 7));
    });
    listen(GridModel::EVENT_M2V_MATCH4HVxL, [this](const Args& a) {
        specials_.match4HVxL(cellsArg(a, 0), arg<int>(a, 1), arg<std::string>(a, 2), arg<int>(a, 3), arg<bool>(a, 5));
    });
    listen(GridModel::EVENT_M2V_MATCHLxL,
           [this](const Args& a) { specials_.matchLxL(cellsArg(a, 0), arg<bool>(a, 2)); });
    listen(GridModel::EVENT_M2V_MATCH5x4HVL, [this](const Args& a) {
        specials_.match5x4HVL(arg<int>(a, 0), arg<int>(a, 1), arg<int>(a, 2), cellsArg(a, 3), arg<SpecialKind>(a, 4),
                              arg<bool>(a, 6));
    });
    listen(GridModel::EVENT_M2V_MATCH5x5,
           [this](const Args& a) { specials_.match5x5(arg<int>(a, 0), cellsArg(a, 1), arg<bool>(a, 3)); });
    listen(GridModel::EVENT_M2V_MATCH5xBUBBLE,
           [this](const Args& a) { specials_.match5xBubble(arg<int>(a, 0), cellsArg(a, 1), arg<bool>(a, 3)); });
    listen(GridModel::EVENT_V2V_BEGANSHUFFLE, [this](const Args&) { hint_.beganShuffle(); });
    listen(GridModel::EVENT_V2V_SHUFFLE, [this](const Args&) { hint_.shuffle(); });
    listen(GridModel::EVENT_V2V_SHUFFLEMOVEBACK, [this](const Args& a) { hint_.shuffleMoveBack(arg<bool>(a, 1)); });
    listen(GridModel::EVENT_V2V_COMPLETESHUFFLE, [this](const Args& a) { hint_.completeShuffle(arg<bool>(a, 0)); });
    listen(GridModel::EVENT_V2V_AUTOHINT, [this](const Args&) { hint_.autoHint(); });
    listen(GridModel::EVENT_V2V_EMMITBOUNCESTAR, [this](const Args& a) {
        bonus_.emmitBounceStar(arg<double>(a, 0), arg<double>(a, 1), arg<double>(a, 2), arg<double>(a, 3),
                               arg<int>(a, 4));
    });
    listen(GridModel::EVENT_C2V_CHANGEMOVETIMES,
           [this](const Args& a) { bonus_.changeMoveTimes(arg<int>(a, 0), arg<bool>(a, 1)); });
}

void LevelPlay::stop()
{
    hint_.cancelHint();
    hint_.cancelShuffle();
    hint_.cancelEvent();
    fall_.stop();
}

void LevelPlay::startLevel()
{
    stop();
    PlayState& s = state();
    s.generatedCol.clear();
    s.removingChess.clear();
    s.lastDropChess.reset();
    s.dropMode = DROPMODE_NORMAL;
    s.popupScore = 0;
    s.matchScore = 0;
}

void LevelPlay::post(std::string_view name, double delay, std::vector<std::any> args)
{
    events_.postEvent(std::string(name), delay, std::move(args));
}

void LevelPlay::postWithoutClear(std::string_view name, double delay, std::vector<std::any> args)
{
    events_.postEventWithoutClear(std::string(name), delay, std::move(args));
}

void LevelPlay::cancel(std::string_view name) { events_.clearEventQueue(std::string(name)); }

bool LevelPlay::isPending(std::string_view name) const { return events_.pendingCount(std::string(name)) > 0; }

std::function<void()> LevelPlay::forThisLevel(std::function<void()> work)
{
    return board().run().guard(std::move(work));
}
