#pragma once

#include "platform/render/AnimationSprite.h"

#include <functional>
#include <string>
#include <string_view>

class Board;
class BoosterActionNode;
class BoosterEffects;
class BoosterHost;
class GameBooster;
struct Grid;

// The armed in-level booster: which bar button is armed, the glow on it, the mark on the cell
// under the finger, which cells accept which booster, and the use once the banner has played.
// The level scene calls it from its board touches.
class BoosterTouchController {
public:
    static constexpr const char* MARK_FILE = "chesslight.json";
    static constexpr const char* MARK_ANIMATION = "chesslight";
    static constexpr const char* GLOW_FILE = "gameboosterbutton.json";
    static constexpr const char* GLOW_ANIMATION = "gameboosterbutton";
    static constexpr int GLOW_ZORDER = 10;

    BoosterTouchController(BoosterHost& host, BoosterEffects& effects, BoosterActionNode& banner);

    // Makes the mark and the glow and clears the state; once, when the level scene is built.
    // The glow takes the shown size of the bar's sample icon.
    void init(float glowWidth, float glowHeight);

    bool isHasBooster() const { return ishasbooster_; }
    bool isSameBooster(const GameBooster& button) const { return currentBooster_ == &button; }
    // Arms the button, or disarms when arm is false.
    void resetBooster(bool arm, GameBooster* button = nullptr);
    void setExecuteBooster(const std::string& name) { executeName_ = name; }
    // The booster armed last; kept when disarming.
    const std::string& executeName() const { return executeName_; }

    // Empty for boosters: no piece, and neither grass nor chocolate.
    static bool isGridEmpty(const Grid& cell);
    // Whether the named booster may be placed on the cell (-1 or a missing cell: no).
    static bool isCanPutBooster(std::string_view name, int index, const Board& board);
    static bool isCanPutMatchRow(int index, const Board& board);
    static bool isCanPutMatchCol(int index, const Board& board);
    static bool isCanPutMatchLxL(int index, const Board& board);
    static bool isCanPutSameColor(int index, const Board& board);
    static bool isCanPutRemoveOneChess(int index, const Board& board);

    // The finger over a cell: the mark sits on it when it accepts the armed booster.
    void putLightAnimation(int index);
    // The release over a cell: the banner starts when the cell accepts the armed booster, else
    // the booster is disarmed.
    void removeLightAnimation(int index);
    // Runs the armed booster on the cell; the banner calls it when it ends.
    void UseBooster(int index);

    const platform::AnimationSpritePtr& markAnimation() const { return markAnimation_; }
    const platform::AnimationSpritePtr& buttonAnimation() const { return buttonAnimation_; }
    GameBooster* currentBooster() const { return currentBooster_; }

private:
    BoosterHost& host_;
    BoosterEffects& effects_;
    BoosterActionNode& banner_;
    bool ishasbooster_ = false;
    GameBooster* currentBooster_ = nullptr;
    std::string executeName_;
    std::function<void(int)> callback_;
    platform::AnimationSpritePtr markAnimation_;
    platform::AnimationSpritePtr buttonAnimation_;
};
