#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "script/features/PreLevelBoosterRow.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>

// The level start dialog, the layout object "PlayDialog" of the map: the level's number, best
// stars, targets and pre-level boosters. Its play button spends one life, flies a life icon into
// the dialog and starts the level through the loading scene. It keeps the target file of the
// level it showed last (`data`) for as long as that level is played. Built with the map scene.
class PlayDialog {
public:
    static constexpr const char* LAYOUT_NAME = "PlayDialog";
    static constexpr const char* SHOW_ACTION = "GameOverDialogShow";
    static constexpr const char* HIDE_ACTION = "GameOverDialogHide";
    static constexpr double SHOW_DELAY = 0.1;
    static constexpr double FLY_TIME = 1.0;
    static constexpr double ARRIVAL_DELAY = 0.01;
    static constexpr int FLY_ICON_ZORDER = 100;
    static constexpr int TARGET_SLOTS = 4;
    static constexpr const char* PLAY_PARTICLE = "waixuanz.plist";

    static PlayDialog& create();
    // Null before create.
    static PlayDialog* instance();
    static bool isShow();

    // Opens the dialog for a level; nothing while the coin shop or the buy-lives dialog shows or
    // the dialog is open already.
    void show(int level);
    // Closes without sound.
    void hide();
    // The close sound, then hide.
    static void close();
    static void play();
    bool isFlyIcon() const { return isFlyingIcon_; }
    static void resetLevelLabel(int level);
    void resetTarget();
    // The pre-level booster buttons brought up to date for the level.
    void initAllChartBooster();
    void removeBoosterSelector() { booster_.removeBoosterSelector(); }
    PreLevelBoosterRow& boosters() { return booster_; }

    int level() const { return level_; }
    // The target file of the level shown last.
    const nlohmann::json& data() const { return data_; }
    bool isOpen() const { return referenceCounter_ > 0; }
    const platform::NodePtr& node() const { return dialog_; }
    const ButtonPtr& playButton() const { return play_; }
    const ButtonPtr& closeButton() const { return close_; }
    const platform::SpritePtr& flyIcon() const { return flyIcon_; }
    const platform::AnimationSpritePtr& targetAnimation(int slot) const { return slots_.at(slot - 1).animation; }
    const StrokeTTFFontPtr& targetLabel(int slot) const { return slots_.at(slot - 1).label; }

    // For tests: forgets the dialog.
    static void resetInstance();

private:
    PlayDialog() = default;
    void buildFlyIcon();
    void buildTargetSlots();
    void flyLifeIcon();
    void arrived();

    struct TargetSlot {
        platform::NodePtr holder;  // the layout's placeholder, hidden
        platform::AnimationSpritePtr animation;
        StrokeTTFFontPtr label;
    };

    static platform::NodePtr boosterHolder(const std::string& name);

    platform::NodePtr dialog_;
    int level_ = 0;
    nlohmann::json data_ = nlohmann::json::object();
    int referenceCounter_ = 0;
    bool isFlyingIcon_ = false;
    platform::SpritePtr flyIcon_;
    platform::NodePtr destination_;
    std::array<TargetSlot, TARGET_SLOTS> slots_;
    platform::ParticleSystemPtr playParticle_;
    PreLevelBoosterRow booster_{&ChartBoosterUtil::getBooster, &boosterHolder};
    ButtonPtr close_, play_;
};
