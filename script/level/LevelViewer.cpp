#include "script/level/LevelViewer.h"
#include "script/level/SceneTutorialHost.h"

#include "engine/ErrorTrap.h"
#include "engine/EventCenter.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/services/FileUtils.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/UseBooster.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/SoundGroup.h"

#include <cmath>

namespace {

std::shared_ptr<LevelViewer> s_instance;

constexpr const char* LAYOUT_FILE = "LevelViewer.json";
constexpr const char* kLayoutObjects[] = {
    "HeadPanel", "gameBoosterParent", "GameSceneScoreLabel", "MoveTimesLabel", "LevelLabel", "gameSceneLevel",
    "MatchCompleteScoreSprite", "GameTargetDialog", "shufflePicture", "ChessBoom", "match5Count",
    "DropItemContainer1", "DropItemContainer2", "DropItemContainer3", "DropItemContainer4",
    "ChessBoomIcon", "ChessBoomLabel", "addFiveMovesCenterIcon", "addFiveMovesFlyIcon",
};
constexpr const char* kLevelJumpButtons[] = {"LoadButton", "PreviousButton", "NextButton", "FastPreviousButton",
                                             "FastNextButton"};
bool s_levelJumpEnabled = false;

LevelLoader::Reader& levelReader()
{
    static LevelLoader::Reader reader = [](const std::string& name) {
        return platform::FileUtils::instance().getDataFromFile(name);
    };
    return reader;
}

double layoutScale()
{
    return UiLayoutParser::MinScale > 0 ? UiLayoutParser::MinScale : 1.0;
}

// One run of the named animation in seconds; 0 when the cache lacks it.
double animationDuration(const std::string& name)
{
    auto sprite = platform::AnimationSprite::create();
    return sprite->setAnimation(name, false, false) ? sprite->getDuration() : 0.0;
}

} // namespace

// ---- The one instance ----

platform::ScenePtr LevelViewer::getScene()
{
    if (!SceneInstance) {
        platform::NodePtr root = create();
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(root, 0, Helper::TAG_ROOTLAYER);
    }
    return SceneInstance;
}

platform::NodePtr LevelViewer::create()
{
    if (s_instance)
        return UILayer;
    s_instance = std::make_shared<LevelViewer>();
    s_instance->build();
    return UILayer;
}

std::shared_ptr<LevelViewer> LevelViewer::instance()
{
    return s_instance;
}

platform::ScenePtr LevelViewer::sceneForLevel(int level)
{
    platform::ScenePtr scene = getScene();
    s_instance->level = level;
    return scene;
}

void LevelViewer::play()
{
    if (s_instance)
        s_instance->playLevel();
}

Helper::SceneModule LevelViewer::sceneModule()
{
    return Helper::SceneModule{
        [] { return getScene(); },
        [] { getScene(); return UILayer; },
        [](int level) { getScene(); s_instance->level = level; },
        [] { if (s_instance) s_instance->enterBackground(); },
    };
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
    EventCenter& events = EventCenter::instance();
    for (std::string_view name : GridModel::registeredEvents)
        events.unregisterListener(std::string(name), this, std::string(name));
    const std::pair<std::string_view, const char*> controllerKeys[] = {
        {GridModel::EVENT_V2C_SWAPCHECK, "swapCheck"},
        {GridModel::EVENT_V2C_SWAPCOMPLETE, "swapComplete"},
        {GridModel::EVENT_V2C_SWAPROLLBACKCOMPLETE, "swapRollbackComplete"},
        {GridModel::EVENT_V2C_MATCHCOMPLETE, "matchComplete"},
        {GridModel::EVENT_V2V_LOADLEVELMATCH, "autoMatch"},
    };
    for (const auto& [name, key] : controllerKeys)
        events.unregisterListener(std::string(name), controller.get(), key);
    chessPool.reset();
}

// ---- Building ----

void LevelViewer::build()
{
    tuning = LevelTuning::fromGameConfig();
    buildScreen();
    setTouchEnable(true, [weak = std::weak_ptr<LevelViewer>(std::static_pointer_cast<LevelViewer>(shared_from_this()))](
                             TouchEvent event, float x, float y) {
        auto self = weak.lock();
        if (!self)
            return false;
        switch (event) {
        case TouchEvent::Began: return self->onTouchBegan(x, y);
        case TouchEvent::Moved: self->onTouchMove(x, y); break;
        case TouchEvent::Ended: self->onTouchEnd(x, y); break;
        case TouchEvent::Cancelled: self->onTouchCancelled(); break;
        }
        return true;
    });
    setNodeEventEnabled(true);
    level = tuning.startLevel;

    auto clip = platform::ClippingNode::create(platform::Node::create());
    clip->setInverted(true);
    crop = clip;
    addChild(crop, CHESSLAYER_CROP);
    ornamentBatch = platform::Node::create();
    crop->addChild(ornamentBatch, CHESSLAYER_TOP);
    addPieceBatches();
    tileBatch = platform::Node::create();
    addChild(tileBatch, 1);
    colorlineBatch = platform::Node::create();
    addChild(colorlineBatch, 2);
    removeAnimationBatch = platform::Node::create();
    addChild(removeAnimationBatch, 2);

    const platform::Size win = platform::Director::instance().getWinSize();
    const float width = static_cast<float>(std::min(win.width - 75 * layoutScale(), win.height * 0.55));
    setChessBoardSize(width, width);
    crop->setContentSize(getContentSize());

    landSound_ = SoundGroup::create(SOUND_LAND);
    removeSound_ = SoundGroup::create(SOUND_REMOVE);
    createPool();
    levelLoader = std::make_unique<LevelLoader>(levelReader(), platform::gameRandom());
    board_ = std::make_unique<Board>(GridModel::instance().Column, GridModel::instance().Row);
    bridge_ = std::make_unique<BoardEventBridge>(EventCenter::instance(), leveldata());
    controller = std::make_unique<GridController>(*this, *bridge_, platform::gameRandom());
    bridge_->registerController(*controller);
    play_ = std::make_unique<LevelPlay>(*this, PlayTuning::fromConfig(GameConfig::instance()), EventCenter::instance(),
                                        platform::Director::instance().getScheduler(), platform::gameRandom());
    play_->registerHandlers();

    gingerClimbTime = animationDuration(std::to_string(ChessList[0]) + "-2");
    mouseMoveTime = animationDuration(std::to_string(CHESSID_MOUSE_MOVE));
    // The boosters size their effects by the cells and take one from the effect pool.
    boosterHost_ = std::make_unique<SceneBoosterHost>(*this);
    features.build({*this, *boosterHost_, *boosterHost_, std::make_shared<SceneTutorialHost>(*this)});
    registerEvents();
    resetMatch5Coin();
}

// The level screen from its layout file; every object the scene uses must be there.
void LevelViewer::buildScreen()
{
    ObjectCreator& creator = ObjectCreator::instance();
    UILayer = UiLayoutParser::parse(LAYOUT_FILE);
    if (!UILayer)
        throw std::runtime_error(std::string("level screen: ") + LAYOUT_FILE + " gives no screen");
    for (const char* name : kLayoutObjects) {
        platform::NodePtr node = creator.getObjectByName(name);
        if (!node)
            throw std::runtime_error(std::string("level screen: ") + LAYOUT_FILE + " has no object \"" + name + "\"");
        objects_[name] = node;
    }
    // The level-jump buttons are a development aid: without the setting they leave the screen.
    for (const char* name : kLevelJumpButtons) {
        platform::NodePtr button = creator.getObjectByName(name);
        if (!button)
            continue;
        if (s_levelJumpEnabled) {
            button->setVisible(true);
            objects_[name] = button;
        } else {
            button->removeFromParent(true);
        }
    }
    if (!std::dynamic_pointer_cast<StrokeTTFFont>(objects_["ChessBoomLabel"]))
        throw std::runtime_error(std::string("level screen: ") + LAYOUT_FILE + ": \"ChessBoomLabel\" is not a label");
    layoutObject("ChessBoom")->setVisible(false);
    layoutObject("shufflePicture")->setLocalZOrder(CHESSLAYER_TOP);
    UILayer->addChild(shared_from_this(), 0);
    LayoutMarks::of(*this).originalX = LayoutMarks::of(*this).originalY = 1.0;
}

void LevelViewer::setChessBoardSize(float width, float height)
{
    const platform::Rect head = layoutObject("HeadPanel")->getBoundingBox();
    const platform::Rect booster = layoutObject("gameBoosterParent")->getBoundingBox();
    const double distance = head.getMinY() - booster.getMaxY();
    const double interval = tuning.chessBoardInterval * layoutScale();
    const double boardWidth = std::min<double>(width, distance - 2 * interval);
    GridModel& model = GridModel::instance();
    model.setSize(tuning.gridColumn, tuning.gridRow, boardWidth, height);
    setContentSize(platform::Size{static_cast<float>(model.Width), static_cast<float>(model.Height)});
}

void LevelViewer::createPool()
{
    const GridModel& model = GridModel::instance();
    const int pieces = static_cast<int>(std::ceil(model.Column * model.Row * 1.5));
    const platform::Node& icon = *layoutObject("ChessBoomIcon");
    const Chess::BoomLook boom{std::static_pointer_cast<StrokeTTFFont>(objects_.at("ChessBoomLabel")),
                               layoutObject("ChessBoomLabel")->getPosition(),
                               platform::Size{icon.getContentSize().width * icon.getScaleX(),
                                              icon.getContentSize().height * icon.getScaleY()}};
    const Chess::Sizes sizes{static_cast<float>(model.GridWidth), static_cast<float>(model.GridHeight),
                             static_cast<float>(tuning.chessScale), static_cast<float>(tuning.barrierScale),
                             tuning.boomAlertValue, boom};
    chessPool = std::make_shared<ObjectPool<Chess>>([this, sizes] {
        std::shared_ptr<Chess> view = Chess::create(*this, sizes);
        view->setReturnToPool([this](const std::shared_ptr<Chess>& chess) {
            if (chessPool)
                chessPool->put(chess);
        });
        return view;
    });
    chessPool->increase(pieces);
    makeBoardSpritePool(&LevelViewer::chessBoardPool, (model.Column + 1) * (model.Row + 1));
    makeBoardSpritePool(&LevelViewer::barrierPool, model.Column * 3);
    createEffectPools();
    makeObstacleViews();
}

void LevelViewer::makeBoardSpritePool(BoardSpritePool LevelViewer::*which, int count)
{
    this->*which = std::make_shared<ObjectPool<BoardSprite>>([this, which] {
        std::shared_ptr<BoardSprite> sprite = BoardSprite::create();
        sprite->setReturnToPool([this, which](const std::shared_ptr<BoardSprite>& made) {
            if (this->*which)
                (this->*which)->put(made);
        });
        return sprite;
    });
    (this->*which)->increase(count);
}

platform::Node* LevelViewer::layoutObject(const std::string& name) const
{
    auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
}

std::string LevelViewer::labelText(const std::string& name) const
{
    if (name == "MatchCompleteScoreSprite")
        return praiseFrame_;
    return features.hud.labelText(name);
}

bool LevelViewer::clickLevelJump(const std::string& button)
{
    if (!layoutObject(button))
        return false;
    // Clamped to the levels that exist, so a jump always lands on a level.
    const int last = std::max(1, tuning.totalLevelCount);
    int next = level;
    if (button == "PreviousButton")
        next = level - 1;
    else if (button == "NextButton")
        next = level + 1;
    else if (button == "FastPreviousButton")
        next = level - 10;
    else if (button == "FastNextButton")
        next = level + 10;
    level = std::clamp(next, 1, last);
    play();
    return true;
}

// ---- Entering and leaving ----

void LevelViewer::onNodeEnter()
{
    features.services.report("EnterGameScene", "");
    // A booster picture missing from the sheets is trapped and reported; the level still starts.
    ErrorTrap::run([this] { features.boosters.initBooster(level); });
    playLevel();
    Helper::playBackgroundMusic(MUSIC_GAMEBACKGROUND);
}

void LevelViewer::onNodeExit()
{
    ++levelRun_;
    play_->stop();
    cancelEvent();
    emptyBoard();
    leveldata().resetForLevel();
    hasInfected = isRandomChange = isSwallowChess = isAlreadyReduceBoom = isGingerClimb = isMouseMove = true;
}

void LevelViewer::enterBackground()
{
    if (!isHintDisable)
        specialTouch = false;
}

std::function<void()> LevelViewer::forThisLevel(std::function<void()> continuation)
{
    return [weak = std::weak_ptr<LevelViewer>(std::static_pointer_cast<LevelViewer>(shared_from_this())),
            run = levelRun_, continuation = std::move(continuation)] {
        auto self = weak.lock();
        if (self && self->levelRun_ == run)
            continuation();
    };
}

// ---- Pieces ----

platform::Vec2 LevelViewer::cellCentre(int index) const
{
    return platform::Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))};
}

std::shared_ptr<Chess> LevelViewer::placeChessIntoView(int index, int item)
{
    std::shared_ptr<Chess> view = chessPool->get();
    ChessBox[index] = view;
    setChessItem(index, item);
    if (!view->getParent())
        crop->addChild(view, CHESSLAYER_BUBBLE + 1);
    return view;
}

void LevelViewer::setChessItem(int index, int item)
{
    auto found = ChessBox.find(index);
    if (found == ChessBox.end())
        return;
    found->second->setItem(item);
    const platform::Vec2 centre = cellCentre(index);
    found->second->setLuaPosition(centre.x, centre.y);
    if (Grid* cell = leveldata().at(index)) {
        cell->bubble = static_cast<std::uint16_t>(item);
        cell->nodata = false;
        cell->isEmpty = false;
    }
}

// Every animation group draws in its own batch, at the group's layer of the clipping node.
void LevelViewer::addPieceBatches()
{
    for (const auto& [animation, batch] : Helper::getChessBatches()) {
        if (!batch.batch || batch.batch->getParent() == crop.get())
            continue;
        batch.batch->removeFromParent(false);
        crop->addChild(batch.batch, batch.zorder);
    }
}

platform::Node& LevelViewer::spriteParentFor(const std::string& animation)
{
    const std::optional<Helper::ChessBatch> batch = Helper::chessBatch(animation);
    if (batch && batch->batch && batch->batch->getParent() == crop.get())
        return *batch->batch;
    return *crop;
}

void LevelViewer::addMatch5Count()
{
    if (level >= transformLevel)
        ++match5CoinCount;
}

void LevelViewer::resetMatch5Coin()
{
    features.hud.setJewelCoins(0);
    match5CoinCount = 0;
    transformLevel = tuning.coinFromJewelLevel;
}

void LevelViewer::emptyBoard()
{
    cancelHint();
    std::map<int, std::shared_ptr<Chess>> views;
    views.swap(ChessBox);
    for (auto& [index, view] : views)
        view->topRemove();
    for (auto* box : {&ChessBoardBox, &horizonBarrierBox, &verticleBarrierBox}) {
        std::map<int, std::shared_ptr<BoardSprite>> sprites;
        sprites.swap(*box);
        for (auto& [index, sprite] : sprites)
            sprite->takeOff();
    }
    clearEffects();
    obstacleViews->empty();
    colTop.clear();
}

// ---- Events ----

void LevelViewer::registerEvents()
{
    using Args = EventCenter::Args;
    const auto on = [this](std::string_view name, std::function<void(const Args&)> handler) {
        EventCenter::instance().registerListener(std::string(name), this, std::string(name), std::move(handler));
    };
    // The board's play answers the removal, fall, pair, hint, shuffle and move events itself.
    on(GridModel::EVENT_C2V_SWAPBEGAN, [](const Args&) {});
    on(GridModel::EVENT_C2V_SWAPROLLBACK, [](const Args&) {});
    on(GridModel::EVENT_C2V_CANCELSWAP, [](const Args&) {});
    on(GridModel::EVENT_V2V_STARTPLAY, [this](const Args&) { startPlay(); });
    on(GridModel::EVENT_V2V_SHOWCOMPLETE, [this](const Args&) { showCompleteEndCartoon(); });
    on(GridModel::EVENT_V2V_BOOMEXPLOSION, [](const Args&) { OnboomExplosionCallBack(); });
    on(GridModel::EVENT_V2V_GAMEOVER, [this](const Args&) { gameOver(); });
    on(GridModel::EVENT_V2V_REMOVECOMPLETE, [](const Args&) {});
    on(GridModel::EVENT_V2V_REMOVECHESSES, [](const Args&) {});
}

void LevelViewer::cancelEvent()
{
    EventCenter& events = EventCenter::instance();
    for (std::string_view name : GridModel::registeredEvents)
        events.clearEventQueue(std::string(name));
}
