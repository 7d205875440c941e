/*
 * Plays the win or the fail animation on a panel borrowed from the layout. create takes the panel
 * out of the tree and remembers where each holder lay; play then puts the mask and the panel on
 * the screen and runs the one sprite both outcomes share. Completion starts a short delay, after
 * which panel and mask leave and the caller's continuation runs.
 */
#include "script/features/EndCartoon.h"

#include "script/features/FeatureLayout.h"
#include "script/features/LevelDialog.h"

#include "engine/CommonTime.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "script/shell/ModalLayer.h"

#include <stdexcept>

namespace {

constexpr const char* kWinBackground = "shenglibei.png";
constexpr const char* kFailBackground = "shibaibei.png";

} // namespace

std::unique_ptr<EndCartoon> EndCartoon::create(platform::NodePtr screen)
{
    auto panel = std::make_unique<EndCartoon>();
    panel->screen_ = std::move(screen);
    for (const char* name : {WIN, FAIL})
        XBatchAnimationLoader::instance().load(std::string(name) + ".json");
    platform::NodePtr win = FeatureLayout::node("EndCartoonHolderComplete");
    platform::NodePtr fail = FeatureLayout::node("EndCartoonHolderFailed");
    // One panel is attached for both outcomes, so the two holders must share it.
    if (!win->getParent() || win->getParent() != fail->getParent())
        throw std::runtime_error("the level screen's end panel holders have no common parent");
    // The holders are only measured, at their shown size: 200 wide at scale 0.5 gives a place 100
    // wide.
    const auto placeOf = [](const platform::Node& holder) {
        const platform::Size size = holder.getContentSize();
        return Place{holder.getPosition(), {size.width * holder.getScaleX(), size.height * holder.getScaleY()}};
    };
    panel->win_ = placeOf(*win);
    panel->fail_ = placeOf(*fail);
    panel->panel_ = win->getParent()->shared_from_this();
    panel->panelZ_ = panel->panel_->getLocalZOrder();
    panel->bg_ = FeatureLayout::sprite("EndCartoonBg");
    panel->sprite_ = platform::AnimationSprite::create();
    panel->panel_->addChild(panel->sprite_, win->getLocalZOrder());
    // Visible from here on, so that attaching the panel is enough to show it.
    panel->panel_->setVisible(true);
    panel->panel_->removeFromParent(false);
    return panel;
}

void EndCartoon::playComplete(std::function<void()> then)
{
    play(WIN, kWinBackground, win_, false, std::move(then));
}

void EndCartoon::playFail(std::function<void()> then)
{
    play(FAIL, kFailBackground, fail_, true, std::move(then));
}

void EndCartoon::play(const std::string& animation, const std::string& background, const Place& place, bool centre,
                      std::function<void()> then)
{
    // Once the screen is gone nothing is shown and the continuation is not run.
    const platform::NodePtr screen = screen_.lock();
    if (!screen)
        return;
    LevelDialog::mask()->addToParentNode(screen);
    bg_->setSpriteFrame(background);
    if (!sprite_->setAnimation(animation, false, false))
        throw std::runtime_error("the end panel has no animation \"" + animation + "\"");
    // Win and fail use the same sprite, so size and position are set anew on each play.
    Common::setSpriteSize(*sprite_, place.size.width, place.size.height);
    sprite_->setPosition(place.position);
    if (centre)
        Common::alignCenterWithNode(*sprite_, *panel_);
    // The panel may still hang on the screen from an earlier play, and a node has one parent at a
    // time.
    panel_->removeFromParent(false);
    screen->addChild(panel_, panelZ_);
    sprite_->setCompleteCallback([this, then = std::move(then)] {
        Common::delayExecute(
            [this, then] {
                panel_->removeFromParent(false);
                // The continuation may open a dialog that uses the same mask, so the mask has to
                // be removed before it runs, not after.
                LevelDialog::mask()->removeFromParent();
                if (then)
                    then();
            },
            AFTER_ANIMATION);
    });
    sprite_->run();
}
