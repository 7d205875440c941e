#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

class LevelButton;
class MapAnimation;
class MapCloud;

// The records the world map keeps of its places, all in the map's own coordinates (y up from the
// map's bottom, design values stretched to the screen width).

// One level's place: the marker "level_" + number; its button lives for the run.
struct LevelHolder {
    int level = 0;
    double oriX = 0, oriY = 0;  // lower left corner
    double w = 0, h = 0;
    std::shared_ptr<LevelButton> button;
    int star = -1;  // stored stars at the last state refresh
    bool isHasHighLight = false;
};

// One decoration's place and settings; it holds a pooled node only while near the screen.
struct DecorationHolder {
    double oriX = 0, oriY = 0;
    double w = 0, h = 0;
    double anchorPointX = 0, anchorPointY = 0;
    int zorder = 0;
    std::string res;
    bool isTouch = false;
    bool isAutoRun = false;
    std::optional<std::string> action;
    nlohmann::json fontConfig;  // null: no bubble
    std::optional<double> showTime, delayTime;
    std::shared_ptr<MapAnimation> animation;
};

// One place in the cloud column; it holds a pooled tile only while near the screen.
struct CloudHolder {
    double oriX = 0, oriY = 0;  // centre
    double w = 0, h = 0;
    std::shared_ptr<MapCloud> cloud;
};
