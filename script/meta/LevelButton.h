#pragma once

#include "engine/ui/Button.h"
#include "platform/core/Node.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

struct LevelHolder;

// The button of one level on the world map: its number, a lock or the opened look, up to three
// stars. A copy of the layout template "LevelButtonContainer". All buttons share one highlight
// and the player's own picture, which stand at the player's current level.
class LevelButton : public std::enable_shared_from_this<LevelButton> {
public:
    static constexpr int TOUCH_PRIORITY = -5;
    static constexpr int HIGHLIGHT_ZORDER = 10;
    static constexpr int PARTICLE_ZORDER = 10;
    static constexpr double STAR_POP_INTERVAL = 0.05;
    static constexpr double PARTICLE_DELAY = 0.01;
    static constexpr const char* STAR_ACTION = "starAction";
    static constexpr const char* FRIENDS_ACTION = "FriendsIconAction";

    // A new button copied from the template, under a name of its own in the name pool; the
    // friends' container goes onto `map`.
    static std::shared_ptr<LevelButton> create(const platform::NodePtr& map, const std::string& name);

    // Puts the button on the parent at (x, y) and shows the level's stored state.
    void resetButton(const platform::NodePtr& parent, float x, float y, int level);
    void setUnLock(bool isUnlock, std::optional<int> level = std::nullopt);
    // -1 hides every star; otherwise star i shows when i <= star.
    void setStar(int star);
    void setLevel(int n);

    // Moves the one highlight and the player's picture to this button.
    void hightLight();
    // Only when the holder carries the highlight: takes it off (and the picture, when asked).
    static void darkLight(LevelHolder& holder, bool isRemoveSelfIcon);

    // Pops the first `count` stars one after the other; the time the pops take.
    double scaleStar(int count);
    void unlockForwardButtonParticle();
    void unlockNewButtonParticle();

    // Where the player's picture stands beside this button, on the map.
    platform::Vec2 getSelfIconPos() const;

    // Records the player picture's offset from a button; before any highlight.
    static void getSelfIconOffset();
    static platform::NodePtr getSelfIcon();
    static std::optional<int> getButtonSelfIconLevel();
    // Places the friends' container beside the button and shows this level's friends in it.
    void updateFriendsOfThisLevel();

    // A frame-animation sprite at its authored size, playing one animation of a ".json" set.
    static platform::AnimationSpritePtr create_animation(const std::string& animationName,
                                                         const std::string& animationFileName, bool loop,
                                                         bool autorun);

    const ButtonPtr& node() const { return button_; }
    int level() const { return level_; }
    bool isEnable() const { return button_->isEnable(); }
    bool isStarShown(int i) const { return star_[static_cast<std::size_t>(i - 1)]->isVisible(); }
    bool isLocked() const { return lockedIcon_->isVisible(); }
    const platform::NodePtr& levelLabel() const { return levellabel_; }
    const platform::NodePtr& friendsContainer() const { return socialIconContainer_; }

    // For tests: forgets the template, the highlight and the player's picture.
    static void resetShared();

private:
    LevelButton() = default;
    void copyParts();
    void wireTouches();
    void buttonEnter();
    void buttonExit();
    void startParticle(const char* file);

    ButtonPtr button_;
    double width_ = 0, height_ = 0;
    int zorder_ = 0;
    platform::SpritePtr unlockedIcon_, lockedIcon_, starbg_;
    platform::NodePtr starContainer_;
    std::array<platform::SpritePtr, 3> star_;
    platform::NodePtr levellabel_;
    platform::NodePtr socialIconContainer_;
    platform::NodePtr socialIconGroup_;  // the social network's pictures; none without it
    double relativeOffsetX_ = 0, relativeOffsetY_ = 0;
    int level_ = 0;
    float pressY_ = 0;
    double dragged_ = 0;  // summed distance of the press from where it began
};
