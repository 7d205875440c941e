/*
 * Builds a row of stars from cloned layout objects and switches each one between its empty and its
 * full picture. LevelStarBar::create makes the copies and leaves their particle systems stopped.
 * setCompleteStar stores the count that showStarParticle and hideForeverParticle loop over, so it
 * has to run before them. Stars fill in the order of the holder names.
 */
#include "script/features/LevelStarBar.h"

#include "script/features/FeatureLayout.h"

#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NodeUtil.h"
#include "engine/ui/XParticleSystemQuad.h"

namespace {

constexpr int kParticleZ = 100;

// Works on a clone, so the layout's own picture stays as it is. The marks are taken after the
// resize and so hold the scale fitted to this holder, not the one copied from the layout.
platform::SpritePtr pictureIn(platform::Node& container, const std::string& layoutName, platform::Size size)
{
    platform::SpritePtr picture = NodeUtil::cloneSprite(*FeatureLayout::sprite(layoutName));
    Common::setSpriteSize(*picture, size.width, size.height);
    picture->setPosition({container.getContentSize().width / 2, container.getContentSize().height / 2});
    LayoutMarks& marks = LayoutMarks::of(*picture);
    marks.originalX = picture->getScaleX();
    marks.originalY = picture->getScaleY();
    container.addChild(picture, picture->getLocalZOrder());
    return picture;
}

} // namespace

std::unique_ptr<LevelStarBar> LevelStarBar::create(const platform::Node& node, platform::Node& parent,
                                                   const std::vector<std::string>& starname)
{
    auto bar = std::make_unique<LevelStarBar>();
    bar->bar_ = NodeUtil::cloneNode(node);
    const platform::NodePtr container = FeatureLayout::node("LevelStarContainer");
    for (const std::string& name : starname) {
        const platform::NodePtr holder = FeatureLayout::node(name);
        const platform::Size size = holder->getContentSize();
        Star star;
        star.container = NodeUtil::cloneNode(*container);
        star.container->setAnchorPoint({0.5f, 0.5f});
        star.container->setContentSize(size);
        // The holder's position is reused under the bar's copy, so it fits when the holders lie
        // directly in the copied node.
        star.container->setPosition(holder->getPosition());
        star.container->setVisible(true);
        star.empty = pictureIn(*star.container, "LevelStarEmpty", size);
        star.full = pictureIn(*star.container, "LevelStarFull", size);
        bar->bar_->addChild(star.container, holder->getLocalZOrder());
        star.particle = platform::ParticleSystem::create("explosion.plist");
        star.foreverParticle = XParticleSystemQuad::create("sanx.plist");
        for (const platform::ParticleSystemPtr& particle : {star.particle, star.foreverParticle}) {
            // A particle system may be null. The star then works without it, and the later methods
            // test for it again.
            if (!particle)
                continue;
            particle->stopSystem();
            // The particles hang on the bar, not in the star's container, so they need the
            // holder's position themselves.
            particle->setPosition(holder->getPosition());
            bar->bar_->addChild(particle, kParticleZ);
        }
        if (star.foreverParticle)
            star.foreverParticle->setVisible(false);
        bar->stars_.push_back(std::move(star));
    }
    parent.addChild(bar->bar_, node.getLocalZOrder());
    return bar;
}

void LevelStarBar::setCompleteStar(int count, bool playanimate)
{
    // Stored as given, without a clamp: 5 on a bar of three stars fills all three, and the
    // particle loops stop at the stars that exist.
    starCount_ = count;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        Star& star = stars_[i];
        // A fill still waiting or running from an earlier call would otherwise carry on into the
        // new state.
        star.full->stopAllActions();
        star.full->setVisible(false);
        star.empty->setVisible(true);
        // With count 2 and three stars, indexes 0 and 1 go on to be filled, while index 2 stops
        // here and stays empty.
        if (static_cast<int>(i) >= count)
            continue;
        if (playanimate)
            ActionOperator::instance().playActionByName(*star.full, "FillStar", FILL_DELAY);
        else
            star.full->setVisible(true);
    }
}

void LevelStarBar::showStarParticle()
{
    for (int i = 0; i < starCount_ && i < static_cast<int>(stars_.size()); ++i) {
        Star& star = stars_[static_cast<std::size_t>(i)];
        if (star.particle)
            star.particle->resetSystem();
        if (star.foreverParticle) {
            // It was hidden when it was made, so restarting it alone would show nothing.
            star.foreverParticle->setVisible(true);
            star.foreverParticle->resetSystem();
        }
    }
}

// Covers the stars of the count as it stands now, so it belongs before a setCompleteStar call that
// lowers the count.
void LevelStarBar::hideForeverParticle()
{
    for (int i = 0; i < starCount_ && i < static_cast<int>(stars_.size()); ++i) {
        if (const platform::ParticleSystemPtr& particle = stars_[static_cast<std::size_t>(i)].foreverParticle) {
            particle->stopSystem();
            particle->setVisible(false);
        }
    }
}
