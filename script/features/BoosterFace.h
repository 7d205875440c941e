#pragma once

#include "engine/ScriptError.h"
#include "engine/ui/Button.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"

#include <string>

// What a booster button shows: the booster's picture, its lock, and the owned count on a badge.
// The bar's buttons and the pre-level buttons each carry one, copied from their screen's sample
// objects.
class BoosterFace {
public:
    // Layout names of the sample objects.
    struct Samples {
        std::string icon;
        std::string lock;
        std::string countContainer;
        std::string countBackground;
        std::string countLabel;
    };

    // Copies the samples onto the button at their layout places and draw orders; a sample the
    // name pool lacks is a ScriptError naming it.
    BoosterFace(platform::Node& button, const Samples& samples);

    // Shows the catalogue's picture of the booster at the sample icon's size and the stored owned
    // count, and gives that count; a picture that no loaded sheet holds is a ScriptError.
    int initContent(const std::string& name);
    void showCount(int count);
    // Unlocked: picture and badge, no lock. Locked: the lock alone.
    void setEnable(bool enable);
    void showBadge(bool show) { countContainer_->setVisible(show); }

    const platform::SpritePtr& icon() const { return boosterIcon_; }
    const platform::SpritePtr& lock() const { return lock_; }
    const platform::NodePtr& countContainer() const { return countContainer_; }
    const StrokeTTFFontPtr& countLabel() const { return countLabel_; }
    // The icon's shown size, remembered from its sample.
    float iconWidth() const { return iconWidth_; }
    float iconHeight() const { return iconHeight_; }

private:
    platform::SpritePtr boosterIcon_;
    float iconWidth_ = 0;
    float iconHeight_ = 0;
    platform::SpritePtr lock_;
    platform::NodePtr countContainer_;
    StrokeTTFFontPtr countLabel_;
};

// A screen's sample button, taken out of its layout parent: it stays alive for the copies made
// later (the last layout built with that name wins).
ButtonPtr detachedSample(const std::string& name);

// A layout object by name, of the wanted kind; a ScriptError naming it when the pool lacks it.
template <class Kind>
std::shared_ptr<Kind> layoutSample(const std::string& name)
{
    auto node = std::dynamic_pointer_cast<Kind>(NamedObjects::instance().getObjectByName(name));
    if (!node)
        throw ScriptError("booster: the layout has no object \"" + name + "\" of the right kind");
    return node;
}
