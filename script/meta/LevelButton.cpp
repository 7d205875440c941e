/*
 * Builds the map's level buttons from one layout template and keeps their stars, lock state,
 * highlight and friends' pictures up to date. create clones the parts and wires the touches,
 * resetButton then puts a button on the map for a level, and a tap on an unlocked one opens the
 * play dialog. The template, the highlight and the player's own picture are shared, so lighting
 * one button takes them from another. getSelfIconOffset has to run before the first hightLight for
 * the player's picture to stand at its layout distance.
 */
#include "script/meta/LevelButton.h"

#include "engine/CommonTime.h"
#include "engine/ScriptError.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NodeUtil.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "engine/ui/XParticleSystemQuad.h"
#include "script/meta/MapHolders.h"
#include "script/meta/MapScene.h"
#include "script/meta/MapSocial.h"
#include "script/shell/DataHelper.h"

#include <cmath>

namespace {

// What every button shares: the template it copies, the one highlight and the player's picture.
struct Shared {
    // Taken out of the layout by the first create and kept here for later clones.
    ButtonPtr templateButton;
    platform::AnimationSpritePtr hightLightAni;
    platform::NodePtr selfSocialIcon;
    // Level of the button lit last; empty until the first hightLight, and darkLight does not clear
    // it.
    std::optional<int> curLevel;
    // Template position minus picture position in the layout; zero until getSelfIconOffset has
    // run.
    double selfIconOffsetX = 0, selfIconOffsetY = 0;
};

Shared& shared()
{
    static auto* state = new Shared;
    return *state;
}

platform::NodePtr layoutObject(const std::string& name)
{
    platform::NodePtr node = ObjectCreator::instance().getObjectByName(name);
    if (!node)
        throw ScriptError("map layout has no object \"" + name + "\"");
    return node;
}

platform::SpritePtr layoutSprite(const std::string& name)
{
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(layoutObject(name));
    if (!sprite)
        throw ScriptError("map layout object \"" + name + "\" is not a picture");
    return sprite;
}

// The copy keeps the drawing order of its layout original.
platform::SpritePtr copyInto(platform::Node& parent, const std::string& name)
{
    platform::SpritePtr copy = NodeUtil::cloneSprite(*layoutSprite(name));
    parent.addChild(copy, copy->getLocalZOrder());
    return copy;
}

// A press that moved this far (summed distance from where it began) is a drag of the map.
double dragLimit() { return 20 * UiLayoutParser::MinScale; }

}  // namespace

std::shared_ptr<LevelButton> LevelButton::create(const platform::NodePtr& map, const std::string& name)
{
    Shared& s = shared();
    if (!s.templateButton) {
        s.templateButton = std::dynamic_pointer_cast<Button>(layoutObject("LevelButtonContainer"));
        if (!s.templateButton)
            throw ScriptError("map layout object \"LevelButtonContainer\" is not a button");
        s.templateButton->removeFromParent(false);
    }
    // A shared_ptr must own the object before wireTouches runs, since weak_from_this gives an
    // empty pointer until then.
    std::shared_ptr<LevelButton> made(new LevelButton);
    made->button_ = Button::clone(*s.templateButton, name);
    const platform::Size shown = Common::getSpriteSize(*s.templateButton);
    made->width_ = shown.width;
    made->height_ = shown.height;
    made->zorder_ = s.templateButton->getLocalZOrder();
    made->copyParts();
    platform::NodePtr friends = layoutObject("FriendsIconContainer");
    made->socialIconContainer_ = NodeUtil::cloneNode(*friends);
    // The friends' container goes on the map and not into the button, so it does not follow the
    // button by itself; updateFriendsOfThisLevel places it and buttonEnter and buttonExit show and
    // hide it.
    map->addChild(made->socialIconContainer_, friends->getLocalZOrder());
    made->socialIconGroup_ = MapSocial::instance().createFriendsGroup();
    // No group may come back; the container then stays empty and updateFriendsOfThisLevel skips
    // the friends.
    if (made->socialIconGroup_)
        made->socialIconContainer_->addChild(made->socialIconGroup_);
    // Keeps the layout's distance between button and container. With the template at y 200 and the
    // container at 260 the offset is -60, so a button at y 500 gets its container at 500 + 60 =
    // 560.
    made->relativeOffsetX_ = s.templateButton->getPositionX() - friends->getPositionX();
    made->relativeOffsetY_ = s.templateButton->getPositionY() - friends->getPositionY();
    made->wireTouches();
    return made;
}

void LevelButton::copyParts()
{
    // The light and lock pictures copied below take the place of the template's own icon.
    button_->getIcon()->setVisible(false);
    unlockedIcon_ = copyInto(*button_, "LevelButtonLightIcon");
    lockedIcon_ = copyInto(*button_, "LevelButtonLockIcon");
    starContainer_ = NodeUtil::cloneNode(*layoutObject("LevelStarNodeContainer"));
    button_->addChild(starContainer_, starContainer_->getLocalZOrder());
    // The three stars share the drawing order of the first.
    const int starZ = layoutObject("LevelStarFull_1")->getLocalZOrder();
    for (int i = 1; i <= 3; ++i) {
        star_[static_cast<std::size_t>(i - 1)] = NodeUtil::cloneSprite(*layoutSprite("LevelStarFull_" + std::to_string(i)));
        starContainer_->addChild(star_[static_cast<std::size_t>(i - 1)], starZ);
    }
    starbg_ = copyInto(*button_, "LevelStarBg");
    auto label = std::dynamic_pointer_cast<StrokeTTFFont>(layoutObject("LevelButtonLevelLabel"));
    if (!label)
        throw ScriptError("map layout object \"LevelButtonLevelLabel\" is not a label");
    levellabel_ = label->clone();
    button_->addChild(levellabel_, levellabel_->getLocalZOrder());
}

void LevelButton::wireTouches()
{
    // Stays disabled until setUnLock finds the level open.
    button_->setEnable(false);
    button_->setTouchPriority(TOUCH_PRIORITY);
    // The map's scroll view gets the same touch, so the map can be dragged from a button.
    button_->setSwallow(false);
    // The button stores these callbacks and this object owns the button, so a strong pointer here
    // would form a cycle that is never freed.
    const std::weak_ptr<LevelButton> weak = weak_from_this();
    button_->setClickdownCallback([weak](const std::any&, float, float y) {
        if (auto self = weak.lock()) {
            self->pressY_ = y;
            self->dragged_ = 0;
        }
    });
    button_->setClickmoveCallback([weak](const std::any&, float, float y) {
        auto self = weak.lock();
        if (!self)
            return;
        // Sums distances from the start of the press. The sum is kept after the cancel, because
        // the click callback compares it with the same limit.
        self->dragged_ += std::fabs(self->pressY_ - y);
        if (self->dragged_ > dragLimit())
            self->button_->cancel();
    });
    // The press callbacks run before the click's, so a drag that ended inside the button is known.
    button_->setClickupCallback([weak](const std::any&, float, float) {
        auto self = weak.lock();
        if (self && self->button_->isEnable() && self->dragged_ <= dragLimit())
            MapScene::showPlayDialog(self->level_);
    });
    button_->registSubEnterAndExit(
        [weak] {
            if (auto self = weak.lock())
                self->buttonEnter();
        },
        [weak] {
            if (auto self = weak.lock())
                self->buttonExit();
        });
}

void LevelButton::buttonEnter()
{
    // The container sits outside the button, so it has to be shown when the button enters.
    socialIconContainer_->setVisible(true);
    ActionOperator::instance().playActionByName(*socialIconContainer_, FRIENDS_ACTION, 0);
}

// A button gives up its fixed priority when it leaves the screen. The level buttons keep theirs,
// below the touch shield's, so that the shield of a reveal holds them back at every entry.
void LevelButton::buttonExit()
{
    socialIconContainer_->stopAllActions();
    socialIconContainer_->setVisible(false);
    button_->setTouchPriority(TOUCH_PRIORITY);
}

// Puts the button on the map for a level. The button must have no parent yet, and position and
// level_ are set before updateFriendsOfThisLevel, which reads both.
void LevelButton::resetButton(const platform::NodePtr& parent, float x, float y, int level)
{
    parent->addChild(button_, zorder_);
    button_->setPosition(x, y);
    level_ = level;
    const int stars = DataHelper::getLevelStar(level);
    setStar(stars);
    // A negative star count means locked; 0 is an open level without stars.
    setUnLock(stars >= 0, level);
    updateFriendsOfThisLevel();
}

// Without a level the number on the label stays as it was. The star container shows even on a
// locked button, where setStar has hidden the stars for a negative count.
void LevelButton::setUnLock(bool isUnlock, std::optional<int> level)
{
    unlockedIcon_->setVisible(isUnlock);
    starbg_->setVisible(isUnlock);
    levellabel_->setVisible(isUnlock);
    lockedIcon_->setVisible(!isUnlock);
    starContainer_->setVisible(true);
    button_->setEnable(isUnlock);
    if (level)
        setLevel(*level);
}

void LevelButton::setStar(int star)
{
    // With 2 the first two stars show and the third hides; with -1 none show.
    for (int i = 1; i <= 3; ++i)
        star_[static_cast<std::size_t>(i - 1)]->setVisible(star >= 0 && i <= star);
}

// Changes the label's text and not level_, which the click and the friends' pictures use;
// resetButton sets that.
void LevelButton::setLevel(int n)
{
    // The cast is unchecked and relies on copyParts having cloned a StrokeTTFFont.
    static_cast<StrokeTTFFont&>(*levellabel_).setString(std::to_string(n));
}

// Moves the one highlight and the player's picture to this button, making both on first use. It
// does not touch the holder's isHasHighLight; the caller has to set that, or darkLight will do
// nothing.
void LevelButton::hightLight()
{
    Shared& s = shared();
    if (!s.hightLightAni)
        s.hightLightAni = create_animation("buttonlight", "buttonlight.json", true, true);
    s.hightLightAni->removeFromParent(false);
    Common::setSpriteSize(*s.hightLightAni, width_, height_);
    Common::alignCenterWithNode(*s.hightLightAni, *button_);
    button_->addChild(s.hightLightAni, HIGHLIGHT_ZORDER);
    if (!s.selfSocialIcon) {
        s.selfSocialIcon = MapSocial::instance().createSelfIcon();
        // The layout's own picture stands in when the social part gives none.
        if (!s.selfSocialIcon)
            s.selfSocialIcon = NodeUtil::cloneSprite(*layoutSprite("PlayerSelfIcon"));
        s.selfSocialIcon->setAnchorPoint({0.5f, 0.5f});
        // Placed when first made; on later calls the picture keeps the position it had.
        s.selfSocialIcon->setPosition(getSelfIconPos());
    }
    s.curLevel = level_;
    MapSocial::instance().showSelfPhoto(s.selfSocialIcon);
    s.selfSocialIcon->removeFromParent(false);
    // If the button is on no map, the picture is left without a parent.
    if (platform::Node* map = button_->getParent())
        map->addChild(s.selfSocialIcon, s.selfSocialIcon->getLocalZOrder());
}

// Takes the highlight off, and on request the player's picture too. The holder's flag guards the
// shared highlight: a holder that is not lit must not take it from the button that is.
void LevelButton::darkLight(LevelHolder& holder, bool isRemoveSelfIcon)
{
    if (!holder.isHasHighLight)
        return;
    holder.isHasHighLight = false;
    Shared& s = shared();
    if (s.hightLightAni)
        s.hightLightAni->removeFromParent(false);
    if (isRemoveSelfIcon && s.selfSocialIcon)
        s.selfSocialIcon->removeFromParent(false);
}

double LevelButton::scaleStar(int count)
{
    if (count <= 0)
        return 0;  // nothing pops
    for (int i = 1; i <= count && i <= 3; ++i) {
        ActionPlayCommand command;
        command.ActionSequenceName = STAR_ACTION;
        command.delayPlayTime = STAR_POP_INTERVAL * (i - 1);
        ActionOperator::instance().directPlayAction(*star_[static_cast<std::size_t>(i - 1)], command);
    }
    return ActionOperator::instance().getActionRunTimeByName(STAR_ACTION) + (count - 1) * STAR_POP_INTERVAL;
}

void LevelButton::unlockForwardButtonParticle() { startParticle("unlockButton1.plist"); }

void LevelButton::unlockNewButtonParticle() { startParticle("unlockButton2.plist"); }

void LevelButton::startParticle(const char* file)
{
    platform::ParticleSystemPtr particle = XParticleSystemQuad::create(file);
    // Held still until the delay is over; resetSystem starts it from the beginning.
    particle->stopSystem();
    particle->setAutoRemoveOnFinish(true);
    // The callback holds the particle strongly, as no parent owns it yet, but the button weakly,
    // so a button gone before the delay ends just drops the effect.
    Common::delayExecute([button = std::weak_ptr<Button>(button_), particle] {
        ButtonPtr owner = button.lock();
        if (!owner)
            return;
        owner->addChild(particle, PARTICLE_ZORDER);
        particle->resetSystem();
        Common::alignCenterWithNode(*particle, *owner);
    }, PARTICLE_DELAY);
}

// Where the player's picture belongs beside this button. With the template at x 100 and the
// picture at 130 the offset is -30, so a button at 400 gives 430.
platform::Vec2 LevelButton::getSelfIconPos() const
{
    const Shared& s = shared();
    return {static_cast<float>(button_->getPositionX() - s.selfIconOffsetX),
            static_cast<float>(button_->getPositionY() - s.selfIconOffsetY)};
}

void LevelButton::getSelfIconOffset()
{
    Shared& s = shared();
    // After the first create the template is out of the layout, so the kept one is used; before
    // that it is looked up by name.
    platform::NodePtr templateButton = s.templateButton ? s.templateButton : layoutObject("LevelButtonContainer");
    platform::NodePtr picture = layoutObject("PlayerSelfIcon");
    s.selfIconOffsetX = templateButton->getPositionX() - picture->getPositionX();
    s.selfIconOffsetY = templateButton->getPositionY() - picture->getPositionY();
}

// Null until the first hightLight has made the picture.
platform::NodePtr LevelButton::getSelfIcon() { return shared().selfSocialIcon; }

std::optional<int> LevelButton::getButtonSelfIconLevel() { return shared().curLevel; }

// Has to run again whenever the button's position or level_ changes, since the container does not
// follow by itself.
void LevelButton::updateFriendsOfThisLevel()
{
    socialIconContainer_->setPosition(static_cast<float>(button_->getPositionX() - relativeOffsetX_),
                                      static_cast<float>(button_->getPositionY() - relativeOffsetY_));
    if (socialIconGroup_)
        MapSocial::instance().setFriends(socialIconGroup_, level_);
}

platform::AnimationSpritePtr LevelButton::create_animation(const std::string& animationName,
                                                           const std::string& animationFileName, bool loop,
                                                           bool autorun)
{
    XBatchAnimationLoader& loader = XBatchAnimationLoader::instance();
    // The file is loaded first, because setAnimation finds the animation by name.
    loader.load(animationFileName);
    platform::AnimationSpritePtr sprite = platform::AnimationSprite::create();
    if (!sprite->setAnimation(animationName, loop, autorun))
        throw ScriptError("no animation named " + animationName + " in " + animationFileName);
    // Without size data for the animation the sprite keeps its own size.
    if (const auto info = loader.getAnimationInfoByName(animationName))
        Common::setSpriteSize(*sprite, info->width, info->height);
    return sprite;
}

// Drops the kept template too, so the next create looks it up by name again.
void LevelButton::resetShared() { shared() = Shared{}; }
