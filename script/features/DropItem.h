#pragma once

#include "engine/ui/StrokeTTFFont.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <string>

// One target slot of the head-up display: the target piece's picture, the number still to
// collect and, once nothing is left, a tick in place of the number. The slot's picture takes the
// place of the layout's icon: at the origin of the icon's parent, at its draw order and size.
class DropItem {
public:
    // From the layout names of the icon, the label and the tick; throws std::runtime_error when
    // one is missing.
    static std::unique_ptr<DropItem> create(const std::string& iconName, const std::string& labelName,
                                            const std::string& fullIconName, int itemId = 0, int itemCount = 0);

    int id = 0;
    int count = 0;       // still to collect; 0: met
    int totalCount = 0;  // what the label counts down as the flying copies arrive
    bool isDrop = false; // the item leaves through an exit hole

    void setItem(int itemId, int itemCount);
    void setIcon(int itemId);
    void setCount(int n) { count = n; }
    void setTotalCount(int n) { totalCount = n; }
    void setType(const std::string& type) { isDrop = type == "drop"; }
    // With countDown one more flying copy has arrived; with pulse the label or the tick pulses.
    void updateLabel(bool pulse, bool countDown);

    const platform::AnimationSprite& picture() const { return *sprite_; }
    const StrokeTTFFont& label() const { return *label_; }
    const platform::Sprite& fullIcon() const { return *fullIcon_; }

    DropItem() = default;

private:
    platform::AnimationSpritePtr sprite_;
    StrokeTTFFontPtr label_;
    platform::SpritePtr fullIcon_;
    platform::NodePtr parent_;
    platform::Size size_;
    int zorder_ = 0;
};
