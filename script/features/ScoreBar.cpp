/*
 * Shows the score as an arc that a turning stencil uncovers, with three stars placed on the rim by
 * their thresholds. ScoreBar::create rearranges the layout's nodes once, reset zeroes the score
 * and places grey stars, and update adds points, lights stars and turns the stencil. The stored
 * score and thresholds also answer getStar. Call reset before the first update, since it is what
 * puts the stars in place.
 */
#include "script/features/ScoreBar.h"

#include "script/features/FeatureLayout.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "script/shell/SoundGroup.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <algorithm>
#include <cmath>

namespace {

// The turn of the rim points is worked out with this value of pi, so the half-way star lands
// a hair off the exact top, as the stencil's edge does.
constexpr double kPi = 3.14159;

double degrees(double radians) { return radians * 180 / kPi; }

} // namespace

std::unique_ptr<ScoreBar> ScoreBar::create()
{
    auto gauge = std::make_unique<ScoreBar>();
    gauge->bar_ = FeatureLayout::sprite("ScorebarProgress");
    gauge->clippingSprite_ = FeatureLayout::sprite("barStencil");
    platform::NodePtr starParent = FeatureLayout::node("starParentProgress");
    for (int i = 0; i < 3; ++i) {
        Star& star = gauge->starSprite_[static_cast<std::size_t>(i)];
        star.sprite = FeatureLayout::sprite("ScorebarStar" + std::to_string(i + 1));
        const platform::Size shown = Common::getSpriteSize(*star.sprite);
        // Noted before the first frame swap; placeStars and lightStar set it again after each
        // swap, so a frame of another size does not change the star on screen.
        star.size = shown;
        star.particle = platform::ParticleSystem::create("starExplosion.plist");
        if (star.particle) {
            star.particle->stopSystem();
            starParent->addChild(star.particle, star.sprite->getLocalZOrder() + 1);
        }
    }
    gauge->grayStarFrame_ = FeatureLayout::sprite("grayStar")->getSpriteFrame();
    // Read while star 1 still has its layout frame, because the first reset turns it grey. This
    // one frame serves all three stars.
    gauge->colorStarFrame_ = gauge->starSprite_[0].sprite->getSpriteFrame();
    gauge->starSound_ = SoundGroup::create(SOUND_STAR);
    gauge->oriAngle_ = gauge->clippingSprite_->getRotation();
    gauge->radius_ = Common::getSpriteSize(*gauge->clippingSprite_).width / 2;

    // The bar moves into an inverted clip that stands where the bar stood, so it does not move
    // on screen; the stencil turns about its top centre, the centre of the arc.
    platform::Sprite& bar = *gauge->bar_;
    platform::Node& barParent = *bar.getParent();
    const platform::Size barSize = Common::getSpriteSize(bar);
    const int barZ = bar.getLocalZOrder();
    const platform::Vec2 barPosition = bar.getPosition();
    // Taken while the stencil still has its old parent; further down it is converted into the
    // clip's space to keep the stencil in place.
    const platform::Vec2 stencilWorld =
        gauge->clippingSprite_->getParent()->convertToWorldSpace(gauge->clippingSprite_->getPosition());

    auto stencil = platform::Node::create();
    gauge->clippingNode_ = platform::ClippingNode::create(stencil);
    // Inverted, the clip draws the bar only where the stencil is not, so turning the stencil away
    // uncovers it.
    gauge->clippingNode_->setInverted(true);
    gauge->clippingNode_->setAnchorPoint({0.5f, 1});
    gauge->clippingNode_->setContentSize(barSize);
    gauge->clippingNode_->setPosition(barPosition);
    barParent.addChild(gauge->clippingNode_, barZ);

    // The gauge's own pointer keeps the sprite alive between the two parents.
    gauge->bar_->removeFromParent(false);
    gauge->clippingNode_->addChild(gauge->bar_);
    // This is the clip's own anchor, which stands on barPosition. A bar of 200 by 100 goes to
    // (100, 100) inside the clip and so keeps its old place.
    gauge->bar_->setPosition({barSize.width / 2, barSize.height});

    gauge->clippingSprite_->removeFromParent(false);
    gauge->clippingSprite_->setVisible(true);
    gauge->clippingSprite_->setAnchorPoint({0.5f, 1});
    gauge->clippingSprite_->setPosition(gauge->clippingNode_->convertToNodeSpace(stencilWorld));
    stencil->addChild(gauge->clippingSprite_);
    return gauge;
}

void ScoreBar::reset(const Thresholds& starScore)
{
    score_ = 0;
    thresholds_ = starScore;
    starSound_->reset();
    placeStars(starScore);
    clippingSprite_->setRotation(static_cast<float>(oriAngle_));
}

void ScoreBar::update(int points, const Thresholds& starScore)
{
    // points is what was just gained, not the new total.
    score_ += points;
    thresholds_ = starScore;
    for (Star& star : starSprite_) {
        const auto i = static_cast<std::size_t>(&star - starSprite_.data());
        // The isShow test gives each star its sound and burst once per reset. One large gain can
        // light several stars in the same call.
        if (starScore[i] <= score_ && !star.isShow)
            lightStar(star);
    }
    // With the third star at 2000, a score of 500 gives a share of 0.25 and a turn of 45 degrees
    // from the starting angle. Beyond 2000 the turn stays at 180.
    const double share = shareOf(score_, starScore[2]);
    clippingSprite_->setRotation(static_cast<float>(oriAngle_ + 180 * share));
}

int ScoreBar::getStar() const
{
    // Searched from the top, so the highest threshold reached wins: with 100, 200 and 300, a score
    // of 250 gives 2.
    for (int i = 3; i >= 1; --i) {
        if (score_ >= thresholds_[static_cast<std::size_t>(i - 1)])
            return i;
    }
    return 0;
}

double ScoreBar::shareOf(double score, double thirdStarScore)
{
    // Without a positive third threshold the bar counts as full, which also avoids a division by
    // zero.
    if (thirdStarScore <= 0)
        return 1;
    return std::min(score / thirdStarScore, 1.0);
}

// Finds a star's point on a circle of the given radius. For radius 100, start angle 0 and share
// 0.25, theta is 135, x about 170.7, v about 70.7, y about 29.3 and the rotation -45.
ScoreBar::StarPlace ScoreBar::placeStar(double share, double startAngle, double radius, double layoutScale)
{
    const double r = radius;
    const double theta = 180 - startAngle - 180 * share;
    // With this kPi the cosine of 90 degrees is not quite zero, so an exact 90 is set to r and
    // leaves at the next test.
    const double x = theta == 90 ? r : r * (1 - std::cos(theta * kPi / 180));
    if (x == r)
        return {x, 0, 0};
    const double h = std::abs(x - r);
    // h and v are the legs of a triangle whose long side is r. The max and min guard sqrt and asin
    // against values that rounding pushes out of range.
    const double v = std::sqrt(std::max(r * r - h * h, 0.0));
    const double a = 90 - degrees(std::asin(std::min(v / r, 1.0)));
    StarPlace place{x, r - v, 0};
    if (x > r)
        place.rotation = -a;
    else
        place.rotation = theta >= 0 ? a : 180 - a;
    // A share of 1 ends here, as the third star's does. With start angle 20, radius 100 and scale
    // 1, v is about 34.2 and y becomes 104.2; x keeps its computed value.
    if (theta == -startAngle) {
        place.y = r + v - 30 * layoutScale;
        place.rotation = 80;
    } else if (theta < 0) {
        // Below zero the point lies past the level of the centre, but the root has lost that sign,
        // so v is added instead of subtracted.
        place.y = r + v;
    }
    return place;
}

void ScoreBar::placeStars(const Thresholds& starScore)
{
    for (std::size_t i = 0; i < starSprite_.size(); ++i) {
        Star& star = starSprite_[i];
        // A fill still running from the previous play would go on changing the star after its size
        // and opacity are restored.
        star.sprite->stopAllActions();
        star.sprite->setSpriteFrame(grayStarFrame_);
        Common::setSpriteSize(*star.sprite, star.size.width, star.size.height);
        star.sprite->setOpacity(255);
        star.isShow = false;
        const double share = shareOf(starScore[i], starScore[2]);
        const StarPlace place = placeStar(share, oriAngle_, radius_, UiLayoutParser::MinScale);
        star.sprite->setPosition({static_cast<float>(place.x), static_cast<float>(place.y)});
        star.sprite->setRotation(static_cast<float>(place.rotation));
    }
}

void ScoreBar::lightStar(Star& star)
{
    star.sprite->setSpriteFrame(colorStarFrame_);
    Common::setSpriteSize(*star.sprite, star.size.width, star.size.height);
    ActionOperator::instance().playActionByName(*star.sprite, "FillStar", 0);
    starSound_->play();
    star.isShow = true;
    if (star.particle) {
        // Set at lighting time, because each reset may move the star.
        star.particle->setPosition(star.sprite->getPosition());
        star.particle->resetSystem();
    }
}

double ScoreBar::stencilRotation() const
{
    return clippingSprite_->getRotation();
}

platform::Sprite& ScoreBar::star(int number) const
{
    // Numbers run from 1 to 3; others, 0 included, make at() throw std::out_of_range.
    return *starSprite_.at(static_cast<std::size_t>(number - 1)).sprite;
}

bool ScoreBar::isStarLit(int number) const
{
    return starSprite_.at(static_cast<std::size_t>(number - 1)).isShow;
}
