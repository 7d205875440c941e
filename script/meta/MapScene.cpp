/*
 * Builds the world map once, keeps it for the run and serves scene switching, the pending level
 * and the back key. create runs build, which parses the layout, records the instance and then
 * makes the map and its dialogs in an order they depend on. playNextLevel leaves a level number
 * that the map's entry chain reads; onNodeExit sets it back to -1, so a number set before the map
 * is left does not reach the next entry. resetInstance takes the parts down, also after a failed
 * build.
 */
#include "script/meta/MapScene.h"

#include "engine/EventCenter.h"
#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/XParticleSystemQuad.h"
#include "iap/Iap.h"
#include "platform/core/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/RankStripHost.h"
#include "script/features/TutorialEngine.h"
#include "script/features/UseBooster.h"
#include "script/level/LevelViewer.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyCoinSuccess.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/CloudDialog.h"
#include "script/meta/DialogParent.h"
#include "script/meta/LevelButton.h"
#include "script/meta/Map.h"
#include "script/meta/MapAnimation.h"
#include "script/meta/MapBoosterDialogHost.h"
#include "script/meta/MapCloud.h"
#include "script/meta/MapSceneHub.h"
#include "script/meta/StartScene.h"
#include "script/online/AdUtil.h"
#include "script/online/AssetManager.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

// The map node and the engine scene around it. They are set separately: create alone fills only
// the first, and getScene adds the second.
struct Single {
    std::shared_ptr<MapScene> instance;
    platform::ScenePtr scene;
};

Single& single()
{
    // Allocated and never deleted, so no scene is destroyed among the other statics at program
    // exit.
    static auto* state = new Single;
    return *state;
}

}  // namespace

// ---- The one instance ----

std::shared_ptr<MapScene> MapScene::create()
{
    if (single().instance)
        return single().instance;
    auto scene = std::make_shared<MapScene>();
    try {
        // build records the instance itself, partway through, which is why the return below reads
        // the shared state and not the local pointer.
        scene->build();
    } catch (...) {
        // Never kept half-built: the next entry builds the map anew.
        resetInstance();
        throw;
    }
    return single().instance;
}

std::shared_ptr<MapScene> MapScene::instance() { return single().instance; }

platform::ScenePtr MapScene::getScene()
{
    if (!single().scene) {
        // Made before the engine scene: if the build throws, no empty scene is kept for the next
        // call.
        std::shared_ptr<MapScene> root = create();
        single().scene = platform::Scene::create();
        single().scene->addChild(root, 0, Helper::TAG_ROOTLAYER);
    }
    return single().scene;
}

Helper::SceneModule MapScene::sceneModule()
{
    // The functions build on demand: making the module creates nothing until one of them is
    // called.
    return Helper::SceneModule{
        [] { return getScene(); },
        [] { return create()->layer; },
        {},
        {},
    };
}

void MapScene::resetInstance()
{
    // Another host may have been installed meanwhile; only this map's own registration is
    // withdrawn.
    if (MapHost::installed() == single().instance.get())
        MapHost::install(nullptr);
    TutorialEngine::setMapNewLevel(nullptr);
    Map::resetInstance();
    if (single().instance)
        single().instance->removeFromParent(true);
    // Drops the map node and its engine scene together, so a later getScene cannot return an old
    // scene around a new map.
    single() = Single{};
    LevelButton::resetShared();
    MapCloud::resetTemplate();
    CloudDialog::resetInstance();
    PlayDialog::resetInstance();
    BuyCoinDialog::resetInstance();
    MapHub::install(nullptr);
    LifeBar::resetInstance();
    LifeCoinPanel::resetInstance();
    BuyBoosterDialog::resetInstance();
    DialogParent::reset();
}

MapScene::~MapScene()
{
    // The host is registered as a bare pointer, so it must not outlast this object.
    if (MapHost::installed() == this)
        MapHost::install(nullptr);
}

// ---- Building ----

void MapScene::build()
{
    setNodeEventEnabled(true);
    setKeypadEnable(true);
    newLevel = -1;
    setContentSize(platform::Director::instance().getWinSize());
    buildLayout();
    // From here on instance() answers, though the map is unfinished. If a later step throws,
    // resetInstance finds the instance here and removes it.
    single().instance = std::static_pointer_cast<MapScene>(shared_from_this());
    const nlohmann::json* config = Helper::getMapAnimationConfig();
    if (!config)
        throw ScriptError("MapScene: the map's resources were not cached before the map");
    // Copied before buildMap, which reads the decorations from it.
    animationConfig = *config;
    buildMap();
    RankStripHost::instance().create();
    // Set before PlayDialog::create, which hangs its flying life icon on DialogParent::mapRoot().
    DialogParent::setMapScene(shared_from_this(), layer);
    lifeCoinPanel = &LifeCoinPanel::create();
    lifeBar = &LifeBar::create();
    BuyCoinDialog::create();
    playDialog = &PlayDialog::create();
    lifeCoinPanel->coinButton()->setClickupCallback(
        [](const std::any&, float, float) { BuyCoinDialog::instance()->show(instance()); });
    // The host comes first, so that it is in place when BuyBoosterDialog::instance() is called
    // below.
    BuyBoosterDialog::setHost(std::make_shared<MapBoosterDialogHost>());
    MapHub::install(std::make_shared<MapSceneHub>());
    UseBooster::init();
    BuyBoosterDialog::instance();
    const platform::Size mapSize = mapInstance->getContentSize();
    // The map takes the full screen width and keeps its height. The island is centred on it
    // afterwards and needs the final width.
    mapInstance->setContentSize({static_cast<float>(Map::screenWidth()), mapSize.height});
    if (platform::NodePtr island = ObjectCreator::instance().getObjectByName("islandContainer"))
        Common::alignCenterXWithNode(*island, *mapInstance);
    // Called for its effect alone: the level scene is made now and not at the first start of a
    // level.
    LevelViewer::getScene();
    fullScreenPaticle = XParticleSystemQuad::create(FULL_SCREEN_PARTICLE);
    const platform::Size size = getContentSize();
    fullScreenPaticle->setPosition(size.width / 2, size.height / 2);
    // Registered near the end, so that a build failing earlier never shows up as the host.
    MapHost::install(this);
    // Looks the scene up at each call and holds no reference, so the setter does nothing once the
    // instance is gone.
    TutorialEngine::setMapNewLevel([](int level) {
        if (const std::shared_ptr<MapScene> scene = instance())
            scene->newLevel = level;
    });
    XLog::info("MapScene.create");
}

void MapScene::buildLayout()
{
    // The top panel and the map's dialogs draw from the title's sheet; a map entered without the
    // title (a level started from the command line, then left) must still find it.
    platform::SpriteFrameCache::instance().addSpriteFramesWithFile(StartScene::SHEET_FILE);
    layer = UiLayoutParser::parse(LAYOUT_FILE);
    if (!layer)
        throw ScriptError(std::string("MapScene: ") + LAYOUT_FILE + " gives no screen");
    addChild(layer);
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint({0.5f, 0.5f});
    Common::alignCenterXWithNode(*layer, *this);
    Common::alignBottomWithNode(*layer, *this, 0);
}

void MapScene::buildMap()
{
    std::vector<platform::SpritePtr> backgrounds = Map::readBackgrounds();
    std::vector<DecorationHolder> decorations = MapAnimation::readHolders(animationConfig, Map::widthFactor());
    // Ahead of Map::create, because the cloud tiles are copied from this template.
    MapCloud::cloudAdapter(Map::widthFactor());
    platform::NodePtr layout = ObjectCreator::instance().getObjectByName("Map");
    if (!layout)
        throw ScriptError(std::string("MapScene: ") + LAYOUT_FILE + " has no \"Map\"");
    // The height comes from the layout node, since the map itself is made only in the next step.
    std::vector<CloudHolder> clouds = MapCloud::readColumn(Map::layoutMapHeight(*layout), Map::screenWidth());
    mapInstance = Map::create(std::move(backgrounds), std::move(decorations), std::move(clouds));
}

// ---- The pending level ----

void MapScene::playNextLevel(int level, bool isShowPlayDialog)
{
    // Both values wait for the map's next entry: the chain scrolls to this level, reveals it, and
    // opens its start dialog if the flag is set.
    newLevel = level;
    showPlayDialogAfterEntry_ = isShowPlayDialog;
}

void MapScene::resetNewLevel()
{
    // -1 stands for no pending level, and the entry chain then goes to the highest level reached.
    if (auto scene = instance())
        scene->newLevel = -1;
}

// False asks for the ordinary win check, where the level must be both a boundary and the highest
// level; the map's entry chain passes true for a win it still owes.
void MapScene::checkCloudButtonLevel(int level) { mapInstance->checkCloudButtonLevel(level, false); }

void MapScene::setOpenNextLevelState(int level) { mapInstance->setOpenNextLevelState(level); }

void MapScene::showPlayDialog(int level)
{
    auto scene = instance();
    if (!scene)
        return;
    // With no life left the start dialog stays closed. The event is posted only if the buy dialog
    // really opened and the stored count is below the maximum.
    if (scene->lifeBar->getLifeCount() <= 0) {
        if (BuyLifeDialog::instance()->show(scene->layer) && DataHelper::getLifeCount() < LifeBar::MAX_LIFE_COUNT)
            UserReport::postEvent("BuyLifeDialogShow");
        return;
    }
    scene->level = level;
    scene->playDialog->show(level);
}

// ---- Top panel ----

void MapScene::resetCoinNumber() { lifeCoinPanel->resetCoinLabel(); }

void MapScene::enableTopTwoButton(bool isEnable)
{
    if (platform::NodePtr panel = ObjectCreator::instance().getObjectByName("mapSceenTopUi"))
        panel->setVisible(isEnable);
}

// Leaving the map must not change the player's sound switch: effects are only muted meanwhile.
void MapScene::resetAllDialogs()
{
    Helper::setEffectsMuted(true);
    // hide and not close, as close adds the panel sound; hide returns at once if the dialog is not
    // open.
    playDialog->hide();
    if (BuyBoosterDialog::isShow())
        BuyBoosterDialog::instance().moveOut(nullptr, true);
    BuyCoinDialog::instance()->close(true);
    BuyLifeDialog::instance()->close();
    if (CloudDialog* dialog = CloudDialog::instance())
        dialog->close();
    Helper::setEffectsMuted(false);
}

// ---- Entering and leaving ----

void MapScene::onNodeEnter()
{
    AssetManager::GetLevelFromServer();
    AdUtil::requestConfiguration();
    AdUtil::showBannerAD(false);
    UserReport::postCache();
    UserReport::postOneTimeEvent("EnterMapScene");
    Iap::queryInventory(GameConfig::instance().GetIapItemSkus());
    // The panel is shared with the level's dialogs, which can move it under their own parent
    // through MapSceneHub, so each entry takes it back.
    lifeCoinPanel->addToParent(layer);
    lifeBar->resetLifeTimePad();
    lifeBar->updateLifeTimer();
    resetCoinNumber();
    lifeBar->resetLifeCountLabel();
    Helper::playBackgroundMusic(MUSIC_WORLDBACKGROUND);
    // Detached first because a node can have only one parent; false keeps the particle usable for
    // the next entry.
    fullScreenPaticle->removeFromParent(false);
    layer->addChild(fullScreenPaticle, ZORDER_SCREENPARTICLE);
    fullScreenPaticle->resetSystem();
}

void MapScene::onNodeExit()
{
    showPlayDialogAfterEntry_ = false;
    // A tutorial event still queued would otherwise announce the map after the player has left it.
    EventCenter::instance().clearEventQueue(Map::TUTORIAL_ENTER_MAP);
    resetAllDialogs();
    fullScreenPaticle->removeFromParent(false);
    // Cleared on leaving, so that the next entry does not reveal the same level again.
    newLevel = -1;
}

// True while a dialog is open, while the map blocks the back key (as during a cloud's fade) or
// while a new level is still being revealed.
bool MapScene::isBusy() const
{
    return PlayDialog::isShow() || BuyCoinDialog::isShow() || BuyCoinSuccess::isShow() || BuyLifeDialog::isShow()
        || BuyBoosterDialog::isShow()
        || !mapInstance->isBackKeyEnable()
        || mapInstance->isNeedOpenNewLevel() || CloudDialog::isShow() || ModalLayer::isShow();
}

// The back key reaches every scene's listener; only the running map answers it.
void MapScene::onBackKeyClicked()
{
    if (!isRunning() || isBusy())
        return;
    Helper::enterStartScene();
}
