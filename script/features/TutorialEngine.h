#pragma once

#include "engine/EventCenter.h"
#include "platform/core/Node.h"
#include "script/features/TutorialFile.h"
#include "script/features/TutorialMask.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TutorialBoard;

// The data-driven tutorial: one tutorial of the file's step chain is current at a time. It waits
// for its start trigger (an event of the level scene, a dialog, a button or the map), runs its
// start actions, then waits for its complete trigger or its time-out and runs its complete
// actions, which as a rule record progress and arm the next tutorial of the chain. Progress is the
// name of the last completed tutorial, kept per app version; a tutorial whose level the player has
// already won is recorded and passed over. One engine for the run, set up by the title screen.
class TutorialEngine {
public:
    static constexpr const char* EVENT_STARTPLAY = "StartPlay";
    static constexpr const char* EVENT_DIALOGSHOW = "DialogShow";
    static constexpr const char* EVENT_CLICKBUTTON = "ClickButton";
    static constexpr const char* EVENT_EXECUTESWAP = "ExecuteSwap";
    static constexpr const char* EVENT_CHESSUSEBOOSTER = "ChessUseBooster";
    static constexpr const char* EVENT_TIMEOUT = "TutorialTimeout";
    static constexpr const char* EVENT_ENTERMAP = "TutorialEnterMap";
    // The map's event that opens the start dialog of its pending level.
    static constexpr const char* EVENT_SHOW_PLAY_DIALOG = "event_show_play_dialog";
    // Nested action lists deeper than this stop: a tutorial that starts itself would never end.
    static constexpr int MAX_NESTING = 8;

    static TutorialEngine& getInstance();
    // For tests: drops the engine with its listeners, mask and file.
    static void resetInstance();
    // Where the tutorial files are read from: the search paths unless a test gives its own.
    static void setReader(TutorialFile::Reader reader);

    TutorialEngine() = default;
    ~TutorialEngine();
    TutorialEngine(const TutorialEngine&) = delete;
    TutorialEngine& operator=(const TutorialEngine&) = delete;

    // Once, when the title's layout (which holds the tutorial's dialogs, hand and arrow) is built:
    // makes the mask, reads the files and arms the tutorial after the last completed one. A bad
    // file goes to the error trap and leaves no tutorial armed. Later calls do nothing.
    void init();
    bool isInited() const { return inited_; }

    // True while the current tutorial has started and its start trigger is for this level: the
    // level scene then keeps an armed booster when a touch ends off the board.
    bool isHasChessUseBooster(int level) const;

    // Arms a tutorial (none: the chain is finished), passing over tutorials whose level is won.
    void setTutorialName(const std::optional<std::string>& name);
    void executeAction(const TutorialFile::ActionsPtr& list, const platform::NodePtr& workinglayer);
    // Arms the tutorial and starts it at once, without waiting for its start trigger.
    void executeTutorial(const std::string& name, const platform::NodePtr& workinglayer);
    // Arms the tutorial after the named one (the current one when none is named) in the chain.
    void continueTutorial(const std::optional<std::string>& name);
    // Records the named tutorial (the current one when none is named) as completed, and flushes.
    void save(const std::optional<std::string>& name);
    // Off: the shared mask over the running scene swallows its touches; on: it goes again.
    void enableMapScene(bool isEnable);

    // ---- Seams ----
    // The level scene while it exists; the board actions do nothing without one.
    void setBoard(std::weak_ptr<TutorialBoard> board) { board_ = std::move(board); }
    TutorialBoard* board() const { return board_.lock().get(); }
    // The map sets its pending level (the start dialog that opens next); none until a map exists.
    using MapNewLevel = std::function<void(int level)>;
    static void setMapNewLevel(MapNewLevel hook);
    void showMapPlayDialog();

    // ---- State ----
    const std::optional<std::string>& tutorialName() const { return tutorialName_; }
    bool isStarted() const { return isStarted_; }
    double timeout() const { return timeout_; }
    const TutorialMaskPtr& tutorialMask() const { return tutorialMask_; }
    const TutorialFile::Trigger& startTrigger() const { return StartTrigger_; }

    // The level the OK buttons report: the level scene's, or 1 before there is one.
    int currentLevel() const;

private:
    using Args = EventCenter::Args;

    void load();
    std::optional<std::size_t> positionOf(const std::string& name) const;
    void arm(std::optional<std::string> name, std::optional<std::size_t> position);
    void listenTo(const std::string& event);
    void stopListening();
    void start(const platform::NodePtr& layer);
    void complete(const platform::NodePtr& layer);

    void onStartPlay(const Args& args);
    void onDialogShow(const Args& args);
    void onClickButton(const Args& args);
    void onExecuteSwap(const Args& args);
    void onChessUseBooster(const Args& args);
    void onTimeout(const Args& args);
    void onEnterMap(const Args& args);

    bool inited_ = false;
    std::optional<TutorialFile::Content> content_;
    std::optional<std::string> tutorialName_;
    std::optional<std::size_t> position_;  // where in the chain the current tutorial was armed
    bool isStarted_ = false;
    TutorialFile::Trigger StartTrigger_;
    TutorialFile::ActionsPtr PrepareAction_;
    TutorialFile::Trigger CompleteTrigger_;
    TutorialFile::ActionsPtr CompleteAction_;
    double timeout_ = 0;         // the last time-out armed
    double armedTimeout_ = 0;    // the current tutorial's own time-out; 0 for none
    unsigned armings_ = 0;
    int nesting_ = 0;
    TutorialMaskPtr tutorialMask_;
    std::map<std::string, std::function<void(const Args&)>, std::less<>> EventHandler;
    std::weak_ptr<TutorialBoard> board_;
};
