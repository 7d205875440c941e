#pragma once

#include "engine/LayerExtend.h"
#include "engine/ObjectPool.h"
#include "platform/core/Layer.h"
#include "platform/render/ScrollView.h"
#include "platform/render/Sprite.h"
#include "script/meta/CloudLock.h"
#include "script/meta/MapHolders.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MapAnimation;
class MapCloud;

// The tall world map inside its scroll view: stacked background pictures, one button per level,
// decorations and clouds near the screen drawn from small pools, the cloud lock and the player's
// picture. Taken from the layout object "Map" and stretched to the screen width. It also runs
// the entry sequence that reveals a newly opened level (MapEntrySequence.cpp) and places the
// clouds over locked levels (MapClouds.cpp).
class Map : public LayerExtend<platform::Layer> {
public:
    static constexpr double DESIGN_WIDTH = 1080;
    static constexpr int ANIMATION_POOL_SIZE = 5;
    static constexpr int CLOUD_POOL_SIZE = 8;
    // Decorations and clouds are on the map while they reach into this band around the screen,
    // in screen heights from the screen's bottom.
    static constexpr double WINDOW_LOW = -0.8;
    static constexpr double WINDOW_HIGH = 1.8;
    // Scrolling stops this far inside either end of the map.
    static constexpr double END_MARGIN = 0.1;

    static constexpr const char* EVENT_PLAY_UNLOCK = "event_play_unlock_animation";
    static constexpr const char* EVENT_SET_MAP_CLOUD = "event_set_map_cloud";
    static constexpr const char* EVENT_MOVE_SELF_ICON = "event_move_self_icon";
    static constexpr const char* EVENT_SHOW_PLAY_DIALOG = "event_show_play_dialog";
    static constexpr const char* TUTORIAL_ENTER_MAP = "TutorialEnterMap";
    static constexpr double CLOUD_FADE_TIME = 0.8;
    static constexpr double SELF_ICON_MOVE_TIME = 1.8;
    static constexpr double SELF_ICON_DELAY_TIME = 0.8;
    static constexpr double CLOUD_PLACE_AHEAD = 0.03;
    static constexpr const char* CLOUD_CONFIG = "CloudConfig";
    static constexpr const char* CLOUD_LEVEL_KEY = "buttonCloudLevel";
    // A level button's name in the name pool is this followed by its level number.
    static constexpr const char* BUTTON_NAME = "mapLevelButton_";

    // ---- Geometry ----
    // Screen width over the design width in pixels: layout values times this fill the width.
    static double widthFactor();
    static double screenWidth();
    static double screenHeight();
    // The height the map scrolls over, measured on the layout object "Map".
    static double layoutMapHeight(const platform::Node& layout);

    // The background pictures "bg_1".."bg_<BGCount>" taken out of the layout, sized and stacked
    // from the map's bottom (the map scene reads them before the map is made).
    static std::vector<platform::SpritePtr> readBackgrounds();

    static std::shared_ptr<Map> create(std::vector<platform::SpritePtr> bgContainer,
                                       std::vector<DecorationHolder> animationContainer,
                                       std::vector<CloudHolder> cloudHolders);
    static std::shared_ptr<Map> instance();

    // ---- Scrolling and the window near the screen ----
    void tableViewMove();
    void setButtonToMiddleByHolder(const LevelHolder* holder);
    void showBgByOffset(double offsetY);
    void setCloudVisible(CloudHolder& holder, double offsetY);
    void setMapAnimationVisible(DecorationHolder& holder, double offsetY);
    static bool isInWindow(double bottom, double height, double offsetY);

    // ---- Level buttons ----
    void updateLevelButton(int newLevel);
    void hightLightButton();
    void updateFriendsMaxLevelInfo();
    bool isNeedOpenNewLevel() const;
    void setOpenNextLevelState(int curLevel);
    bool isBackKeyEnable() const { return isCanbackToStartScene.value_or(false); }
    LevelHolder* holder(int level);

    // ---- Clouds (MapClouds.cpp) ----
    std::optional<int> getCloudButtonLevel() const;
    void resetCloud(bool isBaseOfFirstCloud);
    void checkCloudButtonLevel(int curLevel, bool isForceQuit);
    void setMapCloud(double cloudFadeOutDuration);

    // ---- Entry sequence (MapEntrySequence.cpp) ----
    void exeChainEvent();
    void completeEventChain(double delayTime);
    void moveSelfIcon(int newLevel, double moveTime, double delayTime, LevelHolder* newButtonHolder,
                      LevelHolder* oldButtonHolder);
    static void showPlayDialog();

    // For tests: drops the instance and its event listeners.
    static void resetInstance();

    ~Map() override;

    std::vector<platform::SpritePtr> bgContainer;
    std::vector<LevelHolder> holderContainer;  // index 0 is level 1
    std::vector<DecorationHolder> animationContainer;
    std::vector<CloudHolder> cloudHolders;  // lowest first
    std::shared_ptr<ObjectPool<MapAnimation>> animationPool;
    std::shared_ptr<ObjectPool<MapCloud>> cloudPool;
    double mapHeight = 0;
    platform::ScrollViewPtr tableView;
    std::unique_ptr<CloudLock> cloudLock;
    bool isNeedOpenCloud = false;
    std::optional<bool> needOpenNewLevel;
    std::optional<int> hightlightlevel;
    std::optional<bool> isCanbackToStartScene;

protected:
    void onNodeEnter() override;
    void onNodeExit() override;

private:
    void takeOverLayout(const platform::NodePtr& layout);
    void makeLevelButtons();
    void makeScrollView(const platform::NodePtr& parent, int zorder);
    void registerEvents();
    double currentOffsetY() const;
};
