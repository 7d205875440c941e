/*
 * Builds and owns the single level scene and passes calls on to the parts that do the work. The
 * first request for the scene parses the layout, makes the parts in dependency order and registers
 * the event handlers. Entering the scene then starts the level held in the session, and leaving it
 * stops play and empties the board. The viewer, the scene and the layout root are held statically
 * and outlast a visit, so leaving must keep the parts fit for the next entry.
 */
#include "script/level/LevelViewer.h"
#include "script/board/BoardEvents.h"
#include "script/level/SceneTutorialHost.h"

#include "engine/ErrorTrap.h"
#include "engine/EventCenter.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/services/FileUtils.h"
#include "script/board/GridModel.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/UseBooster.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"


namespace {

// Stays null while build runs and is set once it has succeeded, so a non-null value means that the
// parts exist.
std::shared_ptr<LevelViewer> s_instance;

constexpr const char* LAYOUT_FILE = "LevelViewer.json";
// buildScreen looks up each of these names and throws if one is missing. A name read through
// object() has to be listed here, because that method has no fallback.
constexpr const char* kLayoutObjects[] = {
    "HeadPanel", "gameBoosterParent", "GameSceneScoreLabel", "MoveTimesLabel", "LevelLabel", "gameSceneLevel",
    "MatchCompleteScoreSprite", "GameTargetDialog", "shufflePicture", "ChessBoom", "match5Count",
    "DropItemContainer1", "DropItemContainer2", "DropItemContainer3", "DropItemContainer4",
    "ChessBoomIcon", "ChessBoomLabel", "addFiveMovesCenterIcon", "addFiveMovesFlyIcon",
};
// Unlike the names above, these may be absent from the layout without failing the build.
constexpr const char* kLevelJumpButtons[] = {"LoadButton", "PreviousButton", "NextButton", "FastPreviousButton",
                                             "FastNextButton"};
// Read while the screen is built, so a change has no effect on a standing scene until
// resetInstance and a new build.
bool s_levelJumpEnabled = false;

// Returns a reference so that setLevelReader can replace the reader in place. buildParts passes it
// to the loader, so a test sets its own reader before the scene is built.
LevelLoader::Reader& levelReader()
{
    static LevelLoader::Reader reader = [](const std::string& name) {
        return platform::FileUtils::instance().getDataFromFile(name);
    };
    return reader;
}

} // namespace

// ---- The one instance ----

platform::ScenePtr LevelViewer::getScene()
{
    // The root is made before the scene: if create throws, SceneInstance is still null and the
    // next call tries the whole build again.
    if (!SceneInstance) {
        platform::NodePtr root = create();
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(root, 0, Helper::TAG_ROOTLAYER);
    }
    return SceneInstance;
}

platform::NodePtr LevelViewer::create()
{
    // While an instance stands, repeated calls hand out the same root and the layout is not parsed
    // again.
    if (s_instance)
        return UILayer;
    // Kept only once built whole: a build that fails (a mistyped tuning value) leaves nothing that a
    // later call would take for a working scene.
    auto viewer = std::make_shared<LevelViewer>();
    try {
        // build calls shared_from_this, which needs an object already owned by a shared_ptr, so
        // this work cannot move into the constructor.
        viewer->build();
    } catch (...) {
        // buildScreen sets the static UILayer and adds the viewer to it as a child. Without this
        // the root, and the half-built viewer with it, would outlive the failed build.
        if (UILayer)
            UILayer->removeFromParent(true);
        UILayer.reset();
        throw;
    }
    s_instance = std::move(viewer);
    return UILayer;
}

std::shared_ptr<LevelViewer> LevelViewer::instance()
{
    return s_instance;
}

std::optional<int> LevelViewer::instanceLevel()
{
    return s_instance ? std::optional<int>(s_instance->session.level) : std::nullopt;
}

platform::ScenePtr LevelViewer::sceneForLevel(int level)
{
    // The scene comes first because build writes the tuned start level into the session and would
    // overwrite a level set earlier. The scene must be entered after this call, since onNodeEnter
    // plays the level that the session holds then.
    platform::ScenePtr scene = getScene();
    s_instance->session.level = level;
    return scene;
}

void LevelViewer::play()
{
    if (s_instance)
        s_instance->playLevel();
}

Helper::SceneModule LevelViewer::sceneModule()
{
    // The first three callbacks build the scene if it is not there yet. The last one acts on an
    // existing instance and does nothing otherwise, so a move to the background does not build a
    // level screen.
    return Helper::SceneModule{
        [] { return getScene(); },
        [] { getScene(); return UILayer; },
        [](int level) { getScene(); s_instance->session.level = level; },
        [] { if (s_instance) s_instance->enterBackground(); },
    };
}

int LevelViewer::getThisLevelCoin(int stars)
{
    auto self = instance();
    return self ? self->results->getThisLevelCoin(stars) : 0;
}

void LevelViewer::setLevelReader(LevelLoader::Reader reader)
{
    levelReader() = std::move(reader);
}

void LevelViewer::setLevelJumpEnabled(bool enabled)
{
    s_levelJumpEnabled = enabled;
}

void LevelViewer::resetInstance()
{
    // The board and the event queues are emptied while the parts still exist; the static
    // references go afterwards. The destructor runs when the last reference is dropped, which is
    // later than this call if someone still holds a pointer from instance().
    if (s_instance) {
        s_instance->emptyBoard();
        s_instance->cancelEvent();
    }
    if (UILayer)
        UILayer->removeFromParent(true);
    SceneInstance.reset();
    UILayer.reset();
    s_instance.reset();
    // Made for the level until the map scene owns them: they go with the scene.
    BuyBoosterDialog::resetInstance();
    UseBooster::reset();
}

LevelViewer::~LevelViewer()
{
    // A listener is taken out by event name, owner address and key, so all three must equal the
    // values it was registered with.
    EventCenter& events = EventCenter::instance();
    for (std::string_view name : GridModel::registeredEvents)
        events.unregisterListener(std::string(name), this, std::string(name));
    // These listeners have the controller as their owner, not the viewer. They are removed in the
    // destructor's body because the members, the controller among them, are destroyed after it.
    const std::pair<std::string_view, const char*> controllerKeys[] = {
        {GridModel::EVENT_V2C_SWAPCHECK, "swapCheck"},
        {GridModel::EVENT_V2C_SWAPCOMPLETE, "swapComplete"},
        {GridModel::EVENT_V2C_SWAPROLLBACKCOMPLETE, "swapRollbackComplete"},
        {GridModel::EVENT_V2C_MATCHCOMPLETE, "matchComplete"},
        {GridModel::EVENT_V2V_LOADLEVELMATCH, "autoMatch"},
    };
    for (const auto& [name, key] : controllerKeys)
        events.unregisterListener(std::string(name), controller.get(), key);
}

// ---- Building ----

void LevelViewer::build()
{
    // The order of the steps matters. The tuning comes first because the parts take the grid size
    // and pool count from it, the screen comes before the parts because they measure and hold its
    // objects, and the events come last so that a handler finds the parts it calls.
    tuning = LevelTuning::fromGameConfig();
    buildScreen();
    // The viewer is given this handler itself, so a strong pointer in the capture could keep it
    // alive for good. With the viewer gone the handler answers false; otherwise Began returns the
    // answer of the touch part and the other events return true.
    setTouchEnable(true, [weak = std::weak_ptr<LevelViewer>(std::static_pointer_cast<LevelViewer>(shared_from_this()))](
                             TouchEvent event, float x, float y) {
        auto self = weak.lock();
        if (!self)
            return false;
        switch (event) {
        case TouchEvent::Began: return self->onTouchBegan(x, y);
        case TouchEvent::Moved: self->onTouchMove(x, y); break;
        case TouchEvent::Ended: self->onTouchEnd(x, y); break;
        case TouchEvent::Cancelled: self->touch->cancelled(); break;
        }
        return true;
    });
    setNodeEventEnabled(true);
    // A default only: sceneForLevel or the level callback of sceneModule can replace it before the
    // scene is entered.
    session.level = tuning.startLevel;
    buildParts();
    // The boosters size their effects by the cells and take one from the effect pool.
    boosterHost_ = std::make_unique<SceneBoosterHost>(*this);
    featureHosts_ = std::make_unique<LevelFeatureHosts>(*this);
    // The touch condition is passed as a function, so it reads the session at each call and not
    // once here. Some parts were handed pieces of features in buildParts, before this call fills
    // it.
    features.build({*this, *boosterHost_, *boosterHost_, *featureHosts_, *featureHosts_,
                    [this] { return session.canTouch && !session.specialTouch; },
                    std::make_shared<SceneTutorialHost>(*this)});
    registerEvents();
}

// The parts, each made once with what it needs; the board's cells are sized first.
void LevelViewer::buildParts()
{
    // The board's room runs from the top edge of gameBoosterParent up to the bottom edge of
    // HeadPanel, so moving either object in the layout changes it.
    const BoardBackdrop::Bounds bounds{object("HeadPanel").getBoundingBox().getMinY(),
                                       object("gameBoosterParent").getBoundingBox().getMaxY()};
    // Must stay ahead of the lines below that read columns, rows and cell sizes from GridModel.
    backdrop = std::make_unique<BoardBackdrop>(*this, bounds, tuning.gridColumn, tuning.gridRow,
                                               tuning.chessBoardInterval);
    levelLoader = std::make_unique<LevelLoader>(levelReader(), platform::gameRandom());
    board_ = std::make_unique<Board>(GridModel::instance().Column, GridModel::instance().Row);
    // This is the same run that forThisLevel guards continuations with, so board_ has to exist
    // before the parts that take it.
    const LevelRun& run = board_->run();
    effects = std::make_unique<BoardEffects>(*this, *board_, run, tuning.bouncePoolCount);
    // The callback looks up features.cartoon when it runs, not now, because features.build comes
    // after buildParts.
    tasks = std::make_unique<TargetTasks>(*board_, session, features.hud, tuning, run,
                                          [this] { features.cartoon->playRemoveSuccess(); });
    const GridModel& model = GridModel::instance();
    obstacleViews = std::make_unique<ObstacleViews>(
        ObstacleViews::Layers{*this, *backdrop->crop, *backdrop->ornamentBatch}, model.Column, model.Row,
        static_cast<float>(model.GridWidth), static_cast<float>(model.GridHeight),
        [this](const std::string& name, float x, float y) { effects->showParticle(name, {x, y}); },
        [this](int targetId, platform::Vec2 world) { tasks->countUnit(targetId, world); },
        [this](platform::Vec2 world) { tasks->flyIceToTarget(world); });
    // The parts made above are dereferenced here, so each has to exist already; moving this line
    // up would dereference a null pointer.
    pieces = std::make_unique<PieceViews>(*backdrop->crop, *board_, pieceSizes(), *effects, *tasks, *obstacleViews,
                                          run);
    display = std::make_unique<LevelDisplay>(features.hud, *tasks, *this, object("MoveTimesLabel"));

    // The bridge and the controller need each other: the controller is constructed with the
    // bridge, and the bridge learns of the controller in a second step.
    bridge_ = std::make_unique<BoardEventBridge>(EventCenter::instance());
    controller = std::make_unique<GridController>(*this, *bridge_, platform::gameRandom());
    bridge_->registerController(*controller);
    // The viewer appears twice because play calls it in two roles, PlayBoardHost and PlayHandOffs.
    // Its hand-offs go on to the resolver, which is made further down, so play must not start
    // before buildParts has ended.
    play_ = std::make_unique<LevelPlay>(LevelPlayHost{*this, *pieces, *obstacleViews, *effects, *display, *this},
                                        tuning.play, EventCenter::instance(),
                                        platform::Director::instance().getScheduler(), platform::gameRandom());
    play_->registerHandlers();
    timing = std::make_unique<ObstacleTiming>(*board_, session, *play_, *pieces);
    resolver = std::make_unique<TurnResolver>(
        TurnResolver::Screen{object("MatchCompleteScoreSprite"), object("shufflePicture")}, *board_, session, *play_,
        features, *pieces, *tasks, *timing, *display, tuning, run);
    results = std::make_unique<LevelResults>(session, features, tuning, run);
    touch = std::make_unique<TouchInput>(*this, UILayer, *board_, session, *pieces, *controller, features, *play_,
                                         tuning);
}

// How a piece view is sized, and how its bomb countdown looks, from the layout's bomb sample.
Chess::Sizes LevelViewer::pieceSizes() const
{
    const GridModel& model = GridModel::instance();
    const platform::Node& icon = object("ChessBoomIcon");
    // The static cast relies on buildScreen, which has already checked that this object is a
    // StrokeTTFFont. The content size leaves out the node's own scale, so it is multiplied in: an
    // icon 40 wide at scale 0.5 counts as 20.
    const Chess::BoomLook boom{std::static_pointer_cast<StrokeTTFFont>(objects_.at("ChessBoomLabel")),
                               object("ChessBoomLabel").getPosition(),
                               platform::Size{icon.getContentSize().width * icon.getScaleX(),
                                              icon.getContentSize().height * icon.getScaleY()}};
    return Chess::Sizes{static_cast<float>(model.GridWidth), static_cast<float>(model.GridHeight),
                        static_cast<float>(tuning.chessScale), static_cast<float>(tuning.barrierScale),
                        tuning.boomAlertValue, boom};
}

// The level screen from its layout file; every object the scene uses must be there.
void LevelViewer::buildScreen()
{
    NamedObjects& named = NamedObjects::instance();
    UILayer = UiLayoutParser::parse(LAYOUT_FILE);
    if (!UILayer)
        throw std::runtime_error(std::string("level screen: ") + LAYOUT_FILE + " gives no screen");
    for (const char* name : kLayoutObjects) {
        platform::NodePtr node = named.getObjectByName(name);
        if (!node)
            throw std::runtime_error(std::string("level screen: ") + LAYOUT_FILE + " has no object \"" + name + "\"");
        // The map shares ownership, so a listed node stays alive even after it is taken off the
        // screen.
        objects_[name] = node;
    }
    // The level-jump buttons are a development aid: without the setting they leave the screen.
    for (const char* name : kLevelJumpButtons) {
        platform::NodePtr button = named.getObjectByName(name);
        if (!button)
            continue;
        if (s_levelJumpEnabled) {
            button->setVisible(true);
            // Being in the map is what makes a button exist for clickLevelJump; a button removed
            // below is never stored.
            objects_[name] = button;
        } else {
            button->removeFromParent(true);
        }
    }
    if (!std::dynamic_pointer_cast<StrokeTTFFont>(objects_["ChessBoomLabel"]))
        throw std::runtime_error(std::string("level screen: ") + LAYOUT_FILE + ": \"ChessBoomLabel\" is not a label");
    object("ChessBoom").setVisible(false);
    object("shufflePicture").setLocalZOrder(CHESSLAYER_TOP);
    // From here the root holds a strong reference to the viewer, so dropping s_instance alone does
    // not destroy it.
    UILayer->addChild(shared_from_this(), 0);
    LayoutMarks::of(*this).originalX = LayoutMarks::of(*this).originalY = 1.0;
}

// The lookup for names that may be missing: it gives null, where object() throws.
platform::Node* LevelViewer::layoutObject(const std::string& name) const
{
    auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
}

// For names that the build guarantees; at() throws std::out_of_range for an unknown one.
platform::Node& LevelViewer::object(const std::string& name) const
{
    return *objects_.at(name);
}

std::string LevelViewer::labelText(const std::string& name) const
{
    // This object's text is the praise frame kept by the resolver, so the hud is not asked for it.
    if (name == "MatchCompleteScoreSprite")
        return resolver->praiseFrame();
    return features.hud.labelText(name);
}

bool LevelViewer::clickLevelJump(const std::string& button)
{
    if (!layoutObject(button))
        return false;
    // Clamped to the levels that exist, so a jump always lands on a level.
    const int last = std::max(1, tuning.totalLevelCount);
    // LoadButton matches none of the branches below, so it keeps the current level and plays it
    // again.
    int next = session.level;
    if (button == "PreviousButton")
        next = session.level - 1;
    else if (button == "NextButton")
        next = session.level + 1;
    else if (button == "FastPreviousButton")
        next = session.level - 10;
    else if (button == "FastNextButton")
        next = session.level + 10;
    // last is at least 1 because clamp needs a lower bound no greater than the upper one, even
    // with a level count of 0. With 50 levels, FastNextButton at level 45 asks for 55 and gets 50,
    // and FastPreviousButton at level 4 asks for -6 and gets 1.
    session.level = std::clamp(next, 1, last);
    play();
    return true;
}

// ---- Entering and leaving ----

void LevelViewer::onNodeEnter()
{
    features.services.report("EnterGameScene", "");
    // A booster picture missing from the sheets is trapped and reported; the level still starts.
    ErrorTrap::run([this] { features.boosters.initBooster(session.level); });
    playLevel();
    Helper::playBackgroundMusic(MUSIC_GAMEBACKGROUND);
}

// Leaving ends the level's run: nothing of it goes on off screen.
void LevelViewer::onNodeExit()
{
    // Play and the end pacing stop before the board is emptied, so that they do not go on working
    // with views that are gone.
    play_->stop();
    resolver->endPace().stop();
    cancelEvent();
    emptyBoard();
    // The board's data is reset after its views have been emptied.
    leveldata().resetForLevel();
    session.hasInfected = session.isRandomChange = session.isSwallowChess = session.isAlreadyReduceBoom =
        session.isGingerClimb = session.isMouseMove = true;
}

LevelSnapshot LevelViewer::snapshot() const
{
    LevelSnapshot shot(*board_);
    shot.level = session.level;
    shot.outcome = outcome();
    shot.failReason = features.dialogs.gameOver->getFailReason();
    // Stars and payment are filled in for a won level; otherwise they keep the snapshot's own
    // starting values.
    if (shot.outcome == LevelSnapshot::Outcome::Won) {
        shot.stars = features.hud.scoreBar().getStar();
        // The payment joins two sums: 30 coins for the stars and 5 for match-5 give 35.
        shot.paid = results->getThisLevelCoin(shot.stars) + tasks->getMatch5CoinCount();
    }
    shot.moves = session.moveTimes;
    shot.score = features.hud.scoreBar().getScore();
    shot.takesSwap = takesSwap();
    shot.bonusPhase = session.isBonusPhase();
    // A count below zero is reported as zero, so a slot at -2 reads as 0.
    for (const LevelTargets::Slot& slot : board_->targets().slots())
        shot.targets.push_back({slot.id, std::max(slot.count, 0)});
    return shot;
}

LevelSnapshot::Outcome LevelViewer::outcome() const
{
    // The result is read from the dialog on show, not from a stored flag, so a decided level still
    // counts as Playing until its dialog appears. If both dialogs showed, the win would be
    // reported.
    if (features.dialogs.complete->isShow())
        return LevelSnapshot::Outcome::Won;
    if (features.dialogs.gameOver->isShow())
        return LevelSnapshot::Outcome::Lost;
    return LevelSnapshot::Outcome::Playing;
}

bool LevelViewer::takesSwap() const
{
    // Stricter than the touch condition given to the features in build, as it also asks for the
    // gaming state.
    return session.canTouch && !session.specialTouch && session.state == GameState::GAMESTATE_GAMING;
}

void LevelViewer::enterBackground()
{
    touch->enterBackground();
}

std::function<void()> LevelViewer::forThisLevel(std::function<void()> continuation)
{
    // Meant for callbacks that end an animation or a flight, since these can arrive after the
    // level they belong to is over.
    return board_->run().guard(std::move(continuation));
}

void LevelViewer::emptyBoard()
{
    // The hint is cancelled first, while the pieces on the board still have their views.
    cancelHint();
    pieces->empty();
    backdrop->empty();
    effects->clear();
    obstacleViews->empty();
    session.colTop.clear();
}

void LevelViewer::cancelHint()
{
    // play_ is null until buildParts makes it, and a call before that does nothing.
    if (play_)
        play_->hint().cancelHint();
}

// ---- What the board rules call ----

void LevelViewer::removeOneChess(int cell, Board&, int removalType)
{
    // The board argument is left unused, because play reaches the viewer's one board through
    // leveldata().
    play_->removal().removeOneChess(cell, removalType, false);
}

void LevelViewer::combineMoveToOneChess(int target, const Cells& cells)
{
    play_->specials().combineMoveToOneChess(target, cells);
}

void LevelViewer::changeToSpecial(int cell, SpecialKind kind, Board&)
{
    play_->specials().changeToSpecial(cell, kind);
}

void LevelViewer::changeToNormal(int cell, Board&)
{
    play_->specials().changeToNormal(cell);
}

// A unit of a special pair's target flies from its view; without a view it only counts.
void LevelViewer::doTask(int targetId, int cell, FlyIcon)
{
    if (const Chess* view = pieces->view(cell))
        tasks->countUnit(targetId, TargetTasks::placeOnScreen(*view));
    else
        tasks->lowerTarget(targetId);
}

// ---- Events ----

void LevelViewer::registerEvents()
{
    using Args = EventCenter::Args;
    // The event name doubles as the listener's key, and the destructor depends on that when it
    // unregisters. The handlers capture a bare this, so they must be taken out before the viewer
    // is gone.
    const auto on = [this](std::string_view name, std::function<void(const Args&)> handler) {
        EventCenter::instance().registerListener(std::string(name), this, std::string(name), std::move(handler));
    };
    // The board's play answers the removal, fall, pair, hint, shuffle and move events itself.
    on(GridModel::EVENT_C2V_SWAPBEGAN, [](const Args&) {});
    on(GridModel::EVENT_C2V_SWAPROLLBACK, [](const Args&) {});
    on(GridModel::EVENT_C2V_CANCELSWAP, [](const Args&) {});
    using namespace BoardEvents;
    EventCenter& events = EventCenter::instance();
    listen<StartPlay>(events, this, std::string(StartPlay::name), [this](const StartPlay&) { startPlay(); });
    listen<ShowComplete>(events, this, std::string(ShowComplete::name),
                         [this](const ShowComplete&) { results->showCompleteEndCartoon(); });
    listen<BoomExplosion>(events, this, std::string(BoomExplosion::name),
                          [this](const BoomExplosion&) { resolver->boomExploded(); });
    listen<GameOver>(events, this, std::string(GameOver::name), [this](const GameOver&) { resolver->gameOver(); });
    on(GridModel::EVENT_V2V_REMOVECOMPLETE, [](const Args&) {});
    on(GridModel::EVENT_V2V_REMOVECHESSES, [](const Args&) {});
}

void LevelViewer::cancelEvent()
{
    EventCenter& events = EventCenter::instance();
    // Drops the waiting events but keeps the listeners, so the next level still hears its events;
    // unregistering is left to the destructor.
    for (std::string_view name : GridModel::registeredEvents)
        events.clearEventQueue(std::string(name));
}
