#pragma once

#include "engine/LayerExtend.h"
#include "engine/ui/Button.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "script/features/MapHost.h"
#include "script/meta/LifeBar.h"
#include "script/meta/LifeCoinPanel.h"
#include "script/meta/PlayDialog.h"
#include "script/shell/Helper.h"

#include <nlohmann/json.hpp>

#include <memory>

class Map;

// The world-map scene and the meta game's hub: built the first time the player goes to the map
// and kept for the run, also while a level plays. It owns the map, the top panel with lives and
// coins, the map's dialogs and a full-screen particle, and builds the level scene in advance.
// Other modules reach its lives bar, panel, start dialog and pending level through instance().
class MapScene : public LayerExtend<platform::Layer>, public MapHost {
public:
    static constexpr const char* LAYOUT_FILE = "MapScene.json";
    static constexpr const char* FULL_SCREEN_PARTICLE = "quanpx.plist";
    static constexpr int ZORDER_SCREENPARTICLE = 3;

    // Builds the scene once; later calls return the same instance.
    static std::shared_ptr<MapScene> create();
    // Null before the first create.
    static std::shared_ptr<MapScene> instance();
    // The engine scene holding the instance, made once and kept.
    static platform::ScenePtr getScene();
    // What scene switching needs of the map.
    static Helper::SceneModule sceneModule();

    // A level's start: the buy-lives dialog with no life left, else the level start dialog.
    static void showPlayDialog(int level);
    static void resetNewLevel();

    void playNextLevel(int level, bool isShowPlayDialog) override;
    int getNewLevel() const { return newLevel; }
    bool isShowPlayDialog() const { return showPlayDialogAfterEntry_; }
    void checkCloudButtonLevel(int level) override;
    void setOpenNextLevelState(int level) override;

    void resetCoinNumber();
    // Shows or hides the top panel "mapSceenTopUi".
    void enableTopTwoButton(bool isEnable);
    // Closes the map's dialogs at once and without sound.
    void resetAllDialogs();

    // For tests: drops the scene, the map and what they share, so the next create builds anew.
    static void resetInstance();

    ~MapScene() override;

    platform::NodePtr layer;  // the layout "MapScene.json": parent of the map's dialogs
    std::shared_ptr<Map> mapInstance;
    nlohmann::json animationConfig;
    // The meta game's parts, kept for the run; the map makes them when it is first built.
    LifeBar* lifeBar = nullptr;
    PlayDialog* playDialog = nullptr;
    LifeCoinPanel* lifeCoinPanel = nullptr;
    platform::ParticleSystemPtr fullScreenPaticle;
    int newLevel = -1;
    int level = 0;  // the level whose start dialog opened last

protected:
    void onNodeEnter() override;
    void onNodeExit() override;
    void onBackKeyClicked() override;

private:
    void build();
    void buildLayout();
    void buildMap();
    bool isBusy() const;

    bool showPlayDialogAfterEntry_ = false;
};
