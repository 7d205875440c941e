/*
 * Carries out single tutorial steps by looking up the action's kind in a table of handlers. Each
 * handler reads its parameters from the action and passes them to the engine's mask, the level's
 * board, the event center, the pre-level boosters or the engine itself. Steps that need a board or
 * a layer go through onBoard or onLayer, which log a warning and skip the step when it is absent,
 * so a script can go on outside the level scene. No state is kept here between steps.
 */
#include "script/features/TutorialActions.h"

#include "engine/EventCenter.h"
#include "engine/XLog.h"
#include "platform/render/AnimationSprite.h"
#include "script/features/TutorialBoard.h"
#include "script/features/TutorialEngine.h"
#include "script/features/UseBooster.h"
#include "script/shell/Helper.h"

#include <functional>
#include <map>

namespace {

using Action = TutorialFile::Action;
using Handler = std::function<void(TutorialEngine&, const Action&, const platform::NodePtr&)>;

// Dereferences the engine's mask without a test, so the engine must have one before it runs a step
// that uses it.
TutorialMask& mask(TutorialEngine& engine)
{
    return *engine.tutorialMask();
}

// The board's steps: nothing without a level scene.
void onBoard(TutorialEngine& engine, const Action& action, const std::function<void(TutorialBoard&)>& step)
{
    // The step is called before onBoard returns and is not stored, which is why handlers may
    // capture their arguments by reference.
    if (TutorialBoard* board = engine.board())
        step(*board);
    else
        XLog::warn("tutorial: \"" + action.kind + "\" needs the level scene; skipped");
}

// The counterpart of onBoard for steps that add something to the working layer. The layer is
// handed on as a reference, so a step need not test it for null.
void onLayer(const Action& action, const platform::NodePtr& layer, const std::function<void(platform::Node&)>& step)
{
    if (layer)
        step(*layer);
    else
        XLog::warn("tutorial: \"" + action.kind + "\" has no layer to show on; skipped");
}

// Serves two kinds, ShowTutorialDialog and ShowDialog, which therefore behave alike. The mask
// builds the dialog from the whole action, not from single parameters.
void showDialog(TutorialEngine& engine, const Action& action, const platform::NodePtr& layer)
{
    onLayer(action, layer, [&](platform::Node& on) { mask(engine).showDialog(action, on); });
}

// The table is built at the first call and shared by all later ones. Its keys are the exact,
// case-sensitive kinds that tutorial data uses, so a spelling such as "HightLight" must stay as it
// is or existing steps stop matching. The handlers capture nothing lasting and work only from
// their arguments, so one table serves any engine. To add a kind, add an entry here.
const std::map<std::string, Handler, std::less<>>& handlers()
{
    static const std::map<std::string, Handler, std::less<>> table = {
        // ---- Dialogs ----
        {"ShowTutorialDialog", showDialog},
        {"ShowDialog", showDialog},
        {"SetDialogContent", [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { mask(e).setDialogContent(a); }},
        {"HideDialog", [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { mask(e).hideDialog(a.text("dialogname")); }},
        // ---- Mask and holes ----
        {"ShowMask",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             // The mask goes on the running scene, not on the working layer, so this step works
             // with a null layer but not before a scene runs. Without "maskZOrder" in the action
             // the order is MASK_ZORDER.
             if (const platform::NodePtr running = Helper::runningInstance())
                 mask(e).showOn(*running, static_cast<int>(a.number("maskZOrder", TutorialMask::MASK_ZORDER)));
             else
                 XLog::warn("tutorial: \"ShowMask\" before any scene runs; skipped");
         }},
        {"HideMask", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { mask(e).hideMask(); }},
        {"HightLightChessOnMask",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             // The cells mean something only in relation to the board layer, so the highlight
             // needs the board although the mask draws it.
             onBoard(e, a, [&](TutorialBoard& board) { mask(e).hightLightChess(a.cells("chess"), board.boardLayer()); });
         }},
        {"HightLightObjectOnMask",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { mask(e).hightLightObjectOnMask(a.text("objectname")); }},
        {"RemoveHightLightOnMask", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { mask(e).removeHightLight(); }},
        // ---- Hand, arrow, animations ----
        {"MoveSpriteOnChessBoard",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr& layer) {
             // Needs both: the board layer to place the path's cells and the working layer to hold
             // the sprite. The board is tested first, so when both are absent only the board's
             // warning is logged.
             onBoard(e, a, [&](TutorialBoard& board) {
                 onLayer(a, layer, [&](platform::Node& on) {
                     mask(e).moveSpriteOnChessBoard(a.text("spritename"), a.cells("path"), a.number("steptime"),
                                                    board.boardLayer(), on);
                 });
             });
         }},
        {"RemoveSprite", [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { mask(e).removeSprite(a.text("spritename")); }},
        {"ShowArrow",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr& layer) {
             onLayer(a, layer, [&](platform::Node& on) { mask(e).showArrow(a.text("pointobject"), a.text("direction"), on); });
         }},
        {"HideArrow", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { mask(e).hideArrow(); }},
        {"SetAnimation",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             // One name serves twice, as the object's key and as the animation's name: "node" set
             // to "hand" plays animation "hand" on the object "hand". An unknown object, or one
             // that is not an AnimationSprite, makes the cast null, and the step passes without a
             // warning.
             const std::string name = a.text("node");
             if (auto sprite = std::dynamic_pointer_cast<platform::AnimationSprite>(mask(e).object(name)))
                 sprite->setAnimation(name, true, true);
         }},
        // ---- Buttons ----
        {"DisableAllButton", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { mask(e).disableAllButton(); }},
        {"EnableAllButton", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { mask(e).enableAllButton(); }},
        {"EnableButton", [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { mask(e).enableButton(a.text("buttonname")); }},
        // ---- The level scene ----
        {"DisableHint",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { onBoard(e, a, [](TutorialBoard& b) { b.disableHint(); }); }},
        {"EnableHint",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             // The flag is read inside the step, so it is not looked at when there is no board.
             onBoard(e, a, [&](TutorialBoard& b) { b.enableHint(a.flag("isButtonHint")); });
         }},
        {"DisableAllChessSwap",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { onBoard(e, a, [](TutorialBoard& b) { b.disableAllChessSwap(); }); }},
        {"EnableAllChessSwap",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { onBoard(e, a, [](TutorialBoard& b) { b.enableAllChessSwap(); }); }},
        {"EnableChessSwap",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             // Unlike the two steps above, which concern the whole board, this one applies to the
             // cells listed under "chess".
             onBoard(e, a, [&](TutorialBoard& b) { b.enableChessSwap(a.cells("chess")); });
         }},
        {"DisableAllChessUseBooster",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             onBoard(e, a, [](TutorialBoard& b) { b.disableAllChessUseBooster(); });
         }},
        {"EnableAllChessUseBooster",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             onBoard(e, a, [](TutorialBoard& b) { b.enableAllChessUseBooster(); });
         }},
        {"EnableChessesUseBooster",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             // The booster counterpart of EnableChessSwap, with its cells under the same "chess"
             // parameter; the permissions for swaps and for boosters are set by separate steps.
             onBoard(e, a, [&](TutorialBoard& b) { b.enableChessUseBooster(a.cells("chess")); });
         }},
        {"SetChessTypes",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             // The board takes a whole number here, so the value is converted to int first, as for
             // the drop mode below.
             onBoard(e, a, [&](TutorialBoard& b) { b.setChessTypeCount(static_cast<int>(a.number("count"))); });
         }},
        {"SetDropMode",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr&) {
             onBoard(e, a, [&](TutorialBoard& b) { b.setDropMode(static_cast<int>(a.number("value"))); });
         }},
        // ---- Pre-level boosters ----
        {"UseBoosterChangeSpecial",
         [](TutorialEngine&, const Action& a, const platform::NodePtr&) { UseBooster::setSpecialIndex(a.cells("chessindex")); }},
        // ---- Pending events ----
        {"PauseAllEvent", [](TutorialEngine&, const Action&, const platform::NodePtr&) { EventCenter::instance().pauseEvent(); }},
        {"ResumeAllEvent", [](TutorialEngine&, const Action&, const platform::NodePtr&) { EventCenter::instance().resumeEvent(); }},
        {"PauseEvent", [](TutorialEngine&, const Action& a, const platform::NodePtr&) { EventCenter::instance().pauseEvent(a.text("name")); }},
        {"ResumeEvent",
         [](TutorialEngine&, const Action& a, const platform::NodePtr&) { EventCenter::instance().resumeEvent(a.text("name")); }},
        // ---- The engine ----
        {"Save", [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { e.save(a.optionalText("name")); }},
        {"Continue", [](TutorialEngine& e, const Action& a, const platform::NodePtr&) { e.continueTutorial(a.optionalText("name")); }},
        {"ExecuteTutorial",
         [](TutorialEngine& e, const Action& a, const platform::NodePtr& layer) { e.executeTutorial(a.text("tutorialname"), layer); }},
        // ---- The map ----
        {"ShowMapPlayDialog", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { e.showMapPlayDialog(); }},
        {"DisableMapScene", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { e.enableMapScene(false); }},
        {"EnableMapScene", [](TutorialEngine& e, const Action&, const platform::NodePtr&) { e.enableMapScene(true); }},
    };
    return table;
}

} // namespace

// Runs one step and returns nothing, so the caller does not learn whether it was skipped. A
// handler may call back into the engine, as ExecuteTutorial does with the same layer; coming
// through here again is fine, because the table is constant and the iterator stays valid.
void TutorialActions::run(TutorialEngine& engine, const TutorialFile::Action& action, const platform::NodePtr& workinglayer)
{
    const auto handler = handlers().find(action.kind);
    // An unknown kind is passed over without a log line, unlike a known kind that lacks its board
    // or layer.
    if (handler != handlers().end())
        handler->second(engine, action, workinglayer);
}
