/*
 * Runs the tutorials as a state machine with three stages: armed, started and completed. Arming
 * copies a tutorial's triggers and action lists into the engine and registers listeners for its
 * events. A matching event then runs the start actions, and a second match or the time-out runs
 * the complete actions. Each action goes to TutorialActions::run with the engine itself, so a list
 * can arm another tutorial while it is still running; the arming counter, the held list and the
 * nesting limit exist for that case. init() must come first, because it fills the handler table
 * and loads the content that arming depends on.
 */
#include "script/features/TutorialEngine.h"

#include "engine/ErrorTrap.h"
#include "engine/XLog.h"
#include "script/features/TutorialActions.h"
#include "script/features/TutorialBoard.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/ShellFiles.h"

#include <algorithm>
#include <any>
#include <memory>

namespace {

// The reader and the map hook live beside the engine, not in it, so resetInstance() leaves them in
// place and the next engine uses the same ones.
struct Shared {
    std::unique_ptr<TutorialEngine> engine;
    TutorialFile::Reader reader;
    TutorialEngine::MapNewLevel mapNewLevel;
};

Shared& shared()
{
    static Shared s;
    return s;
}

// Takes an int, a long or a double, because any_cast matches the stored type exactly and yields
// null for another one. A double is cut toward zero, so 2.9 gives 2. A missing argument or a
// different type gives nullopt.
std::optional<int> number(const EventCenter::Args& args, std::size_t index)
{
    if (index >= args.size())
        return std::nullopt;
    const std::any& value = args[index];
    if (const int* whole = std::any_cast<int>(&value))
        return *whole;
    if (const long* wide = std::any_cast<long>(&value))
        return static_cast<int>(*wide);
    if (const double* real = std::any_cast<double>(&value))
        return static_cast<int>(*real);
    return std::nullopt;
}

// A string literal put into std::any is stored as const char*, not std::string, so both types are
// tried.
std::optional<std::string> text(const EventCenter::Args& args, std::size_t index)
{
    if (index >= args.size())
        return std::nullopt;
    if (const std::string* value = std::any_cast<std::string>(&args[index]))
        return *value;
    if (const char* const* value = std::any_cast<const char*>(&args[index]))
        return std::string(*value);
    return std::nullopt;
}

// The working layer an event names; the running scene's layer when it names none.
platform::NodePtr layer(const EventCenter::Args& args, std::size_t index)
{
    if (index < args.size()) {
        if (const platform::NodePtr* node = std::any_cast<platform::NodePtr>(&args[index]); node && *node)
            return *node;
    }
    return Helper::runningInstance();
}

} // namespace

// After resetInstance() this builds a fresh engine, which arms nothing until init() is called on
// it.
TutorialEngine& TutorialEngine::getInstance()
{
    if (!shared().engine)
        shared().engine = std::make_unique<TutorialEngine>();
    return *shared().engine;
}

// References obtained from getInstance() earlier dangle after this call.
void TutorialEngine::resetInstance()
{
    shared().engine.reset();
}

// Takes effect at the next load(), so it must be called before init().
void TutorialEngine::setReader(TutorialFile::Reader reader)
{
    shared().reader = std::move(reader);
}

void TutorialEngine::setMapNewLevel(MapNewLevel hook)
{
    shared().mapNewLevel = std::move(hook);
}

TutorialEngine::~TutorialEngine()
{
    // The registered handlers capture this, so they have to be gone before the engine is.
    stopListening();
    // The mask is null when init() never ran.
    if (tutorialMask_)
        tutorialMask_->removeFromParent(true);
}

// ---- Start-up ----

void TutorialEngine::init()
{
    if (inited_)
        return;
    // Set before loading, so a failed load is not tried again by a later call.
    inited_ = true;
    tutorialMask_ = TutorialMask::create([this] { return currentLevel(); });
    // Must be filled before the first arm(), since listenTo() finds its handlers here.
    EventHandler = {
        {EVENT_STARTPLAY, [this](const Args& args) { onStartPlay(args); }},
        {EVENT_DIALOGSHOW, [this](const Args& args) { onDialogShow(args); }},
        {EVENT_CLICKBUTTON, [this](const Args& args) { onClickButton(args); }},
        {EVENT_EXECUTESWAP, [this](const Args& args) { onExecuteSwap(args); }},
        {EVENT_CHESSUSEBOOSTER, [this](const Args& args) { onChessUseBooster(args); }},
        {EVENT_TIMEOUT, [this](const Args& args) { onTimeout(args); }},
        {EVENT_ENTERMAP, [this](const Args& args) { onEnterMap(args); }},
    };
    // A load error ends here. With content_ empty, arm() finds no entry and continueTutorial()
    // returns at once, so the rest of the engine needs no error state of its own.
    try {
        load();
    } catch (...) {
        ErrorTrap::handle(std::current_exception());
        content_.reset();
        return;
    }
    // With a chain of three names and the second one saved, the found index is 1 and position 2 is
    // armed. With the third saved the position is 3, past the end, and nothing is armed. No saved
    // name, or one that is no longer in the chain, starts at 0.
    const std::optional<std::string> last = DataHelper::getLastCompleteTutorial();
    std::optional<std::size_t> position = std::size_t{0};
    if (last) {
        if (const std::optional<std::size_t> found = positionOf(*last))
            position = *found + 1;
    }
    if (*position >= content_->stepchain.size())
        arm(std::nullopt, std::nullopt);
    else
        arm(content_->stepchain[*position], position);
}

void TutorialEngine::load()
{
    const TutorialFile::Reader& reader = shared().reader;
    content_ = TutorialFile::read(reader ? reader : TutorialFile::Reader(&ShellFiles::readThroughSearchPaths));
}

// Gives the first occurrence when the chain repeats a name. The engine therefore carries the
// position along with the name wherever it knows it.
std::optional<std::size_t> TutorialEngine::positionOf(const std::string& name) const
{
    if (!content_)
        return std::nullopt;
    const std::vector<std::string>& chain = content_->stepchain;
    const auto found = std::find(chain.begin(), chain.end(), name);
    if (found == chain.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - chain.begin());
}

bool TutorialEngine::isHasChessUseBooster(int level) const
{
    // A trigger without a level holds an empty optional, which equals no level number.
    return isStarted_ && StartTrigger_.level == level;
}

int TutorialEngine::currentLevel() const
{
    const TutorialBoard* level = board();
    return level ? level->currentLevel() : 1;
}

// ---- Arming ----

void TutorialEngine::setTutorialName(const std::optional<std::string>& name)
{
    // A name outside the chain can still be armed, but without a position, so a later
    // continueTutorial() for it does nothing.
    arm(name, name ? positionOf(*name) : std::nullopt);
}

// Skipping walks the chain by position, so it always ends, even when the chain names a tutorial
// more than once.
void TutorialEngine::arm(std::optional<std::string> name, std::optional<std::size_t> position)
{
    // Goes round again only when the tutorial's level is already won. With A and B won in the
    // chain A, B, C, it saves A, saves B and arms C.
    while (true) {
        // Lets start() notice that its own actions armed something else.
        ++armings_;
        // Comes before the new listeners are added; otherwise a time-out still queued for the old
        // tutorial could complete the new one.
        stopListening();
        isStarted_ = false;
        armedTimeout_ = 0;
        tutorialName_ = name;
        position_ = position;
        const TutorialFile::Entry* entry = name && content_ ? content_->entry(*name) : nullptr;
        if (!entry) {
            tutorialName_.reset();
            position_.reset();
            if (tutorialMask_)
                tutorialMask_->removeHightLight();
            return;
        }
        // An entry without a start trigger is judged by the one left from the tutorial armed
        // before it.
        const TutorialFile::Trigger& start = entry->StartTrigger ? *entry->StartTrigger : StartTrigger_;
        if (start.level && DataHelper::getLevelStar(*start.level) > 0) {
            save(*name);
            const std::vector<std::string>& chain = content_->stepchain;
            if (position && *position + 1 < chain.size()) {
                position = *position + 1;
                name = chain[*position];
            } else {
                name.reset();
                position.reset();
            }
            continue;
        }
        // The fields are taken over only past the level check, so a passed-over tutorial leaves no
        // trigger or action behind. Parts the entry lacks keep the values of the tutorial armed
        // before it.
        StartTrigger_ = start;
        if (entry->StartAction)
            PrepareAction_ = entry->StartAction;
        if (entry->CompleteTrigger)
            CompleteTrigger_ = *entry->CompleteTrigger;
        if (entry->CompleteAction)
            CompleteAction_ = entry->CompleteAction;
        // When both triggers give a time-out, the complete trigger's is the one that counts.
        for (const TutorialFile::Trigger* trigger : {&StartTrigger_, &CompleteTrigger_}) {
            // A trigger without an event is not listened for, and its time-out is not armed
            // either.
            if (!trigger->event)
                continue;
            listenTo(*trigger->event);
            if (trigger->timeout > 0) {
                listenTo(EVENT_TIMEOUT);
                timeout_ = armedTimeout_ = trigger->timeout;
                EventCenter::instance().postEvent(EVENT_TIMEOUT, trigger->timeout, {Helper::runningInstance()});
            }
        }
        return;
    }
}

// Unregisters first, so an event used by both triggers, or a time-out given by both, ends up with
// one registration.
void TutorialEngine::listenTo(const std::string& event)
{
    const auto handler = EventHandler.find(event);
    if (handler == EventHandler.end())
        return;
    EventCenter& events = EventCenter::instance();
    events.unregisterListener(event, this, "TutorialEngine");
    events.registerListener(event, this, "TutorialEngine", handler->second);
}

// Goes through all the event names, not just the armed ones, so nobody has to keep track of what
// was registered.
void TutorialEngine::stopListening()
{
    EventCenter& events = EventCenter::instance();
    for (const std::string_view event : TutorialFile::eventNames()) {
        const std::string name(event);
        events.clearEventQueue(name);
        events.unregisterListener(name, this, "TutorialEngine");
    }
}

// ---- Running ----

void TutorialEngine::start(const platform::NodePtr& layer)
{
    // Must precede the actions: one of them may arm another tutorial, which clears the flag, and
    // setting it afterwards would mark that one as started.
    isStarted_ = true;
    const unsigned arming = armings_;
    executeAction(PrepareAction_, layer);
    // The time-out counts from the start, unless the start actions armed another tutorial.
    if (arming == armings_ && armedTimeout_ > 0)
        EventCenter::instance().postEvent(EVENT_TIMEOUT, armedTimeout_, {layer});
}

// Leaves isStarted_ set. Just arm() clears it, so the complete actions themselves have to move the
// engine on.
void TutorialEngine::complete(const platform::NodePtr& layer)
{
    executeAction(CompleteAction_, layer);
}

void TutorialEngine::executeAction(const TutorialFile::ActionsPtr& list, const platform::NodePtr& workinglayer)
{
    if (!list)
        return;
    // Counts lists that are running inside one another: with a limit of 8, the ninth is logged and
    // dropped.
    if (nesting_ >= MAX_NESTING) {
        XLog::error("tutorial: actions nested " + std::to_string(MAX_NESTING) + " deep (a tutorial that starts itself?); stopped");
        return;
    }
    ++nesting_;
    // The list is held here: an action that arms another tutorial replaces the engine's lists.
    const TutorialFile::ActionsPtr held = list;
    for (const TutorialFile::Action& action : *held)
        TutorialActions::run(*this, action, workinglayer);
    --nesting_;
}

// Arming may pass over won levels, so the tutorial started here can be a later one of the chain
// than the one named.
void TutorialEngine::executeTutorial(const std::string& name, const platform::NodePtr& workinglayer)
{
    setTutorialName(name);
    if (!tutorialName_)
        return;
    // No new time-out is posted here; the one posted while arming now counts, because onTimeout()
    // sees a started tutorial.
    isStarted_ = true;
    executeAction(PrepareAction_, workinglayer);
}

void TutorialEngine::continueTutorial(const std::optional<std::string>& name)
{
    // The current tutorial goes by its stored position, not its name. In the chain A, B, A, C at
    // position 2 the next is C, while a search for A would find position 0 and lead back to B.
    std::optional<std::size_t> position;
    if (!name || name == tutorialName_)
        position = position_;
    else
        position = positionOf(*name);
    // Without a position the current tutorial stays armed as it is.
    if (!position || !content_)
        return;
    const std::vector<std::string>& chain = content_->stepchain;
    if (*position + 1 < chain.size())
        arm(chain[*position + 1], *position + 1);
    else
        arm(std::nullopt, std::nullopt);
}

void TutorialEngine::save(const std::optional<std::string>& name)
{
    const std::optional<std::string> completed = name ? name : tutorialName_;
    // With no name given and no tutorial current there is nothing to record.
    if (!completed)
        return;
    DataHelper::setLastCompleteTutorial(*completed);
    DataHelper::flush();
}

void TutorialEngine::enableMapScene(bool isEnable)
{
    const ModalLayerPtr mask = ModalLayer::shared();
    if (!mask) {
        XLog::warn("tutorial: no shared mask yet; the screen stays as it is");
        return;
    }
    if (isEnable) {
        mask->removeFromParent();
        return;
    }
    if (const platform::NodePtr running = Helper::runningInstance())
        mask->addToParentNode(running, true);
}

void TutorialEngine::showMapPlayDialog()
{
    // The pending level has to be set before the event arrives, because the dialog opens for that
    // level. The event is posted even without a hook.
    if (shared().mapNewLevel)
        shared().mapNewLevel(DataHelper::getMaxLevel());
    else
        XLog::warn("tutorial: no map to open a start dialog on");
    EventCenter::instance().postEvent(EVENT_SHOW_PLAY_DIALOG, 0.01);
}

// ---- The seven events ----

void TutorialEngine::onStartPlay(const Args& args)
{
    // Arguments are the level and the layer. The empty case must return early, because two empty
    // optionals compare equal and a trigger without a level would match.
    const std::optional<int> level = number(args, 0);
    if (!level)
        return;
    if (!isStarted_) {
        if (StartTrigger_.level == level)
            start(layer(args, 1));
    } else if (CompleteTrigger_.level == level) {
        complete(layer(args, 1));
    }
}

// Arguments are the level, the dialog and the layer. This event can start a tutorial but does not
// complete one.
void TutorialEngine::onDialogShow(const Args& args)
{
    const std::optional<int> level = number(args, 0);
    const std::optional<std::string> dialog = text(args, 1);
    if (!isStarted_ && level && dialog && StartTrigger_.level == level && StartTrigger_.dialogname == dialog)
        start(layer(args, 2));
}

void TutorialEngine::onClickButton(const Args& args)
{
    const std::optional<int> level = number(args, 0);
    const std::optional<std::string> button = text(args, 1);
    if (!button)
        return;
    // The start needs both level and button to match; completion looks at the button alone.
    if (!isStarted_) {
        if (level && StartTrigger_.level == level && StartTrigger_.buttonname == button)
            start(layer(args, 2));
    } else if (CompleteTrigger_.buttonname == button) {
        complete(layer(args, 2));
    }
}

void TutorialEngine::onExecuteSwap(const Args& args)
{
    const std::optional<int> first = number(args, 1);
    const std::optional<int> second = number(args, 2);
    if (!isStarted_ || !first || !second || !CompleteTrigger_.chess)
        return;
    const auto [a, b] = *CompleteTrigger_.chess;
    // The pair matches in either order: a trigger on cells 12 and 13 accepts a swap from 13 to 12.
    if ((a == *first && b == *second) || (a == *second && b == *first))
        complete(layer(args, 3));
}

void TutorialEngine::onChessUseBooster(const Args& args)
{
    const std::optional<int> level = number(args, 0);
    const std::optional<int> cell = number(args, 1);
    if (!cell)
        return;
    // Once started, a reported cell of -1 completes the tutorial whatever cell its trigger names.
    // Before the start, the cell has to equal the trigger's.
    if (!isStarted_) {
        if (level && StartTrigger_.level == level && StartTrigger_.chessindex == cell)
            start(layer(args, 2));
    } else if (CompleteTrigger_.chessindex == cell || *cell == -1) {
        complete(layer(args, 2));
    }
}

void TutorialEngine::onTimeout(const Args& args)
{
    // A time-out before the start is the one armed with the tutorial; the start posts its own.
    if (!isStarted_)
        return;
    EventCenter& events = EventCenter::instance();
    // The queue and the listener are cleared before completing. The complete actions may arm a
    // tutorial with its own time-out, which clearing afterwards would remove.
    events.clearEventQueue(EVENT_TIMEOUT);
    events.unregisterListener(EVENT_TIMEOUT, this, "TutorialEngine");
    complete(layer(args, 0));
}

void TutorialEngine::onEnterMap(const Args& args)
{
    const std::optional<int> level = number(args, 0);
    if (!isStarted_ && level && StartTrigger_.level == level)
        start(layer(args, 1));
}
