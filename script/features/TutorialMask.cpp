/*
 * Dims the screen with a dark veil and cuts clear holes in it, then moves a hand, an arrow and
 * speech dialogs over it. The veil hangs under an inverted clipping node, so whatever sits in the
 * stencil becomes a hole; holes go back to a pool when cleared and are used again. Put the mask on
 * its layer first and cut afterwards: hole positions are worked out in the mask's own space, and
 * placing it clears earlier holes. The other pieces are looked up by name on each call and moved
 * between layers, not built here.
 */
#include "script/features/TutorialMask.h"

#include "engine/EventCenter.h"
#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonHelper.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Director.h"
#include "platform/core/MoveTo.h"
#include "platform/core/RepeatForever.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/shell/Helper.h"
#include "script/shell/SequencePlayer.h"

namespace {

constexpr const char* WHITE_PICTURE = "white.png";

// The hand points from just right of and below the cell's centre, so the cell stays in sight.
constexpr double HAND_OFFSET_X = 0.1;
constexpr double HAND_OFFSET_Y = 0.5;

platform::NodePtr whiteSprite()
{
    // Without the picture the sprite is still returned, just with no texture; sizeTo() covers that
    // case.
    auto sprite = platform::Sprite::create();
    if (platform::TexturePtr picture = platform::TextureCache::instance().addImage(WHITE_PICTURE))
        sprite->setTexture(std::move(picture));
    return sprite;
}

// Sizes a node to width x height on screen, also when it has no picture to scale.
void sizeTo(platform::Node& node, double width, double height)
{
    const platform::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) {
        Common::setSpriteSize(node, width, height);
    } else {
        node.setContentSize({static_cast<float>(width), static_cast<float>(height)});
        // A reused hole may still carry a scale from its last use, which would multiply the size
        // just set.
        node.setScale(1);
    }
}

// The running scene's root layer: where a press of an OK button says it happened.
platform::NodePtr runningRootLayer()
{
    if (const platform::ScenePtr& scene = platform::Director::instance().getRunningScene()) {
        if (platform::NodePtr root = scene->getChildByTag(Helper::TAG_ROOTLAYER))
            return root;
    }
    // Also reached when a scene runs but has no layer with the root tag.
    return Helper::runningInstance();
}

// Puts a node on a parent whether or not it already has one. On the same parent only the draw
// order changes; otherwise it must leave the old parent before it can join the new one, and the
// caller's pointer keeps it alive in between. With stopActions false its running actions survive
// the move.
void moveTo(const platform::NodePtr& node, platform::Node& parent, int zorder, bool stopActions)
{
    if (node->getParent() == &parent) {
        if (stopActions)
            node->stopAllActions();
        node->setLocalZOrder(zorder);
        return;
    }
    node->removeFromParent(stopActions);
    parent.addChild(node, zorder);
}

} // namespace

TutorialMaskPtr TutorialMask::create(LevelSource currentLevel)
{
    // build() wires the buttons through shared_from_this(), which needs a shared owner, so this
    // cannot be done in the constructor.
    TutorialMaskPtr mask(new TutorialMask(std::move(currentLevel)));
    mask->build();
    // Named so that a script driving the game can see whether a lesson is on screen.
    NamedObjects::instance().registerName(NAME, mask);
    return mask;
}

void TutorialMask::build()
{
    const platform::Size screen = platform::Director::instance().getWinSize();
    setContentSize(screen);
    setAnchorPoint({0.5f, 0.5f});
    setNodeEventEnabled(true);
    stencil_ = platform::Node::create();
    clip_ = platform::ClippingNode::create(stencil_);
    // Inverted, the clip draws the veil where the stencil is empty and leaves it out where the
    // stencil has a child.
    clip_->setInverted(true);
    clip_->setContentSize(screen);
    addChild(clip_);
    platform::NodePtr veil = whiteSprite();
    sizeTo(*veil, screen.width, screen.height);
    veil->setColor({0, 0, 0});
    // At 180 of 255 about 29 percent of the picture below still shows through.
    veil->setOpacity(VEIL_OPACITY);
    veil->setPosition(screen.width / 2, screen.height / 2);
    clip_->addChild(veil);
    wireButton(OK_BUTTON);
    wireButton(STORY_OK_BUTTON);
}

// Looks the button up once, while the mask is built, so the layout object must be registered by
// then; one that appears later stays without this callback.
void TutorialMask::wireButton(const char* name)
{
    auto button = std::dynamic_pointer_cast<Button>(object(name));
    if (!button)
        return;
    // The button can outlive the mask. A weak pointer lets the mask go, and a press after that
    // still posts the event, with level 1. The name is copied because the callback runs long after
    // this call.
    button->setClickupCallback([weak = std::weak_ptr<TutorialMask>(std::static_pointer_cast<TutorialMask>(shared_from_this())),
                                name = std::string(name)](const std::any&, float, float) {
        auto self = weak.lock();
        const int level = self && self->currentLevel_ ? self->currentLevel_() : 1;
        EventCenter::instance().postEvent("ClickButton", 0, {level, name, runningRootLayer()});
    });
}

platform::NodePtr TutorialMask::object(const std::string& name)
{
    if (platform::NodePtr node = NamedObjects::instance().getObjectByName(name))
        return node;
    // insert() reports true only for a name not yet in the set, hence one log line per name. The
    // lookup itself is repeated on each call, so an object registered later is found.
    if (missing_.insert(name).second)
        XLog::warn("tutorial: no layout object \"" + name + "\"; its step is skipped");
    return nullptr;
}

// ---- Holes ----

void TutorialMask::addHole(platform::NodePtr hole)
{
    stencil_->addChild(std::move(hole));
}

// A pooled hole keeps the size and position of its last use, so the caller has to set both before
// adding it.
platform::NodePtr TutorialMask::takeHole()
{
    if (freeHoles_.empty())
        return whiteSprite();
    platform::NodePtr hole = std::move(freeHoles_.back());
    freeHoles_.pop_back();
    return hole;
}

// Goes from the board's space through world space into the given node's space, because the board
// and the target layer may be placed or scaled differently. Holes ask for the mask's space, the
// hand for its working layer's.
platform::Vec2 TutorialMask::cellInSpaceOf(int cell, platform::Node& board, const platform::Node& space) const
{
    const platform::Vec2 centre(static_cast<float>(GridUtil::getPosX(cell)), static_cast<float>(GridUtil::getPosY(cell)));
    return space.convertToNodeSpace(board.convertToWorldSpace(centre));
}

// Adds to the holes already cut; nothing is cleared first. A cell listed twice gets two holes on
// the same spot, and holeCount() counts both.
void TutorialMask::hightLightChess(const std::vector<int>& chesses, platform::Node& board)
{
    const GridModel& model = GridModel::instance();
    for (int cell : chesses) {
        platform::NodePtr hole = takeHole();
        sizeTo(*hole, model.GridWidth, model.GridHeight);
        hole->setPosition(cellInSpaceOf(cell, board, *this));
        addHole(std::move(hole));
    }
}

void TutorialMask::hightLightObjectOnMask(const std::string& objectname)
{
    platform::NodePtr target = object(objectname);
    if (!target)
        return;
    const platform::Size size = Common::getSpriteSize(*target);
    platform::NodePtr hole = takeHole();
    sizeTo(*hole, size.width, size.height);
    // The hole covers the object's box wherever its anchor lies.
    const platform::Vec2 anchor = target->getAnchorPoint();
    // The position marks the anchor, so the centre is reached by the rest of the way to 0.5. With
    // a width of 100, anchor 0 gives x + 50, anchor 0.5 gives x and anchor 1 gives x - 50.
    const platform::Vec2 centreInParent(
        static_cast<float>(target->getPositionX() + size.width * (0.5 - anchor.x)),
        static_cast<float>(target->getPositionY() + size.height * (0.5 - anchor.y)));
    const platform::Node* parent = target->getParent();
    // An object without a parent has its position taken as a world position.
    const platform::Vec2 world = parent ? parent->convertToWorldSpace(centreInParent) : centreInParent;
    hole->setPosition(convertToNodeSpace(world));
    addHole(std::move(hole));
}

// Empties the stencil into the pool. A hole handed in through addHole() lands there too and may
// later be resized for another cell, so its giver should not go on using it. A second call finds
// no children and changes nothing.
void TutorialMask::removeHightLight()
{
    if (!stencil_)
        return;
    // A copy, taken before the children are removed: it holds the list and keeps the holes alive
    // until they are in the pool.
    const std::vector<platform::NodePtr> holes = stencil_->getChildren();
    stencil_->removeAllChildren();
    for (const platform::NodePtr& hole : holes)
        freeHoles_.push_back(hole);
}

std::size_t TutorialMask::holeCount() const
{
    return stencil_->getChildrenCount();
}

// ---- Placement ----

void TutorialMask::showOn(platform::Node& parent, int zorder)
{
    // The old parent may hold the last reference, and removing the mask from it would then destroy
    // the mask in the middle of this call.
    auto self = shared_from_this();
    // A move shows no holes until new ones are cut, also when the layer does not change.
    removeFromParent(false);
    removeHightLight();
    parent.addChild(self, zorder);
    Common::alignCenterWithNode(*this, parent);
    setVisible(true);
}

// The mask stays a child of its layer, and buttons that were disabled stay disabled.
void TutorialMask::hideMask()
{
    removeHightLight();
    setVisible(false);
}

// ---- Hand and arrow ----

void TutorialMask::moveSpriteOnChessBoard(const std::string& spritename, const std::vector<int>& path, double steptime,
                                          platform::Node& board, platform::Node& workinglayer)
{
    platform::NodePtr hand = object(spritename);
    if (!hand || path.empty())
        return;
    const GridModel& model = GridModel::instance();
    std::vector<platform::FiniteTimeActionPtr> steps;
    std::vector<platform::Vec2> points;
    for (int cell : path) {
        platform::Vec2 point = cellInSpaceOf(cell, board, workinglayer);
        point.x += static_cast<float>(HAND_OFFSET_X * model.GridWidth);
        point.y -= static_cast<float>(HAND_OFFSET_Y * model.GridHeight);
        points.push_back(point);
        // One move per cell, the first cell included. In the first round that move goes nowhere
        // and acts as a pause; in later rounds it brings the hand back from the last cell. Three
        // cells at 0.5 seconds make a round of 1.5 seconds.
        steps.push_back(platform::MoveTo::create(steptime, point));
    }
    // Actions are stopped even if the layer is the same, or an earlier endless walk would keep
    // pulling the hand along the old path.
    moveTo(hand, workinglayer, SPRITE_ZORDER, true);
    hand->setPosition(points.front());
    hand->setVisible(true);
    if (steps.size() >= 2)
        hand->runAction(platform::RepeatForever::create(platform::Sequence::create(std::move(steps))));
}

void TutorialMask::removeSprite(const std::string& spritename)
{
    if (platform::NodePtr sprite = object(spritename))
        sprite->removeFromParent(true);
}

void TutorialMask::showArrow(const std::string& pointobject, const std::string& direction, platform::Node& workinglayer)
{
    platform::NodePtr arrow = object(ARROW);
    platform::NodePtr target = object(pointobject);
    if (!arrow || !target)
        return;
    // Comes after both lookups, so a missing target leaves an arrow already on screen as it is. It
    // also frees the arrow from its parent and its old movement before it is added again below.
    hideArrow();
    const platform::Node* parent = target->getParent();
    const platform::Vec2 at = parent ? workinglayer.convertToNodeSpace(parent->convertToWorldSpace(target->getPosition()))
                                     : target->getPosition();
    const float height = Common::getSpriteSize(*target).height;
    const bool downToUp = direction == "DownToUp";
    // With the target at y 100 and 40 high, "DownToUp" starts at 40 and moves up to 60. Any other
    // direction starts at 160 and moves down to 140.
    const float side = downToUp ? -1.0f : 1.0f;
    const platform::Vec2 start(at.x, at.y + side * 1.5f * height);
    const platform::Vec2 near(at.x, at.y + side * height);
    arrow->setFlippedY(downToUp);
    arrow->setPosition(start);
    arrow->setVisible(true);
    workinglayer.addChild(arrow, SPRITE_ZORDER);
    arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveTo::create(ARROW_MOVE_TIME, near), platform::MoveTo::create(ARROW_MOVE_TIME, start)})));
}

// Asks the registry directly instead of object(), so a layout without an arrow is not logged from
// here.
void TutorialMask::hideArrow()
{
    if (platform::NodePtr arrow = NamedObjects::instance().getObjectByName(ARROW))
        arrow->removeFromParent(true);
}

// ---- Buttons ----

void TutorialMask::disableAllButton()
{
    // Nothing else in the mask turns the buttons on again, so each call needs a matching
    // enableAllButton() or enableButton().
    ButtonHelper::instance().disableAllButton();
}

void TutorialMask::enableAllButton()
{
    ButtonHelper::instance().enableAllDisabledButton();
}

void TutorialMask::enableButton(const std::string& name)
{
    ButtonHelper::instance().enableButtonByName(name);
}

// ---- Dialogs ----

void TutorialMask::showDialog(const TutorialFile::Action& action, platform::Node& workinglayer)
{
    platform::NodePtr dialog = object(action.text("dialogname"));
    if (!dialog)
        return;
    dialog->setVisible(true);
    // Its own actions keep running while it moves.
    moveTo(dialog, workinglayer, dialog->getLocalZOrder(), false);
    // Both buttons are animated whichever dialog is shown. One that is missing was already logged
    // when the mask was built.
    for (const char* name : {OK_BUTTON, STORY_OK_BUTTON}) {
        if (platform::NodePtr button = NamedObjects::instance().getObjectByName(name))
            SequencePlayer::play(*button, "commonButtonScale");
    }
    // Alignment follows the move, since a position counts in the space of the new parent. A type
    // not named here leaves that axis as it was.
    if (action.placement("posx").first == "AlignCenterX")
        Common::alignCenterXWithNode(*dialog, workinglayer);
    const auto [typeY, valueY] = action.placement("posy");
    if (typeY == "AlignTop")
        Common::alignTopWithNode(*dialog, workinglayer, valueY * UiLayoutParser::MinScale);
    else if (typeY == "AlignCenterY")
        Common::alignCenterYWithNode(*dialog, workinglayer);
    showButton(action);
    if (action.has("content") && action.has("labelname"))
        setLabel(action.text("labelname"), action.text("content"));
}

void TutorialMask::hideDialog(const std::string& dialogname)
{
    if (platform::NodePtr dialog = object(dialogname))
        dialog->removeFromParent(true);
}

// An action that names a button but has no "showbutton" hides it, as the flag then reads false.
void TutorialMask::showButton(const TutorialFile::Action& action)
{
    if (!action.has("buttonname"))
        return;
    if (platform::NodePtr button = object(action.text("buttonname")))
        button->setVisible(action.flag("showbutton"));
}

void TutorialMask::setLabel(const std::string& labelname, const std::string& content)
{
    platform::NodePtr node = object(labelname);
    if (auto label = std::dynamic_pointer_cast<StrokeTTFFont>(node))
        label->setString(content);
    else if (node)
        XLog::warn("tutorial: \"" + labelname + "\" is no label");
}

void TutorialMask::setDialogContent(const TutorialFile::Action& action)
{
    showButton(action);
    if (action.has("content")) {
        if (action.has("labelname"))
            setLabel(action.text("labelname"), action.text("content"));
        // Reached only with "content": an action with a label name but no text leaves the speakers
        // unchanged.
        showRoleByLabelAction(action);
    }
}

void TutorialMask::showRoleByLabelAction(const TutorialFile::Action& action)
{
    if (!action.has("labelname"))
        return;
    const std::string label = action.text("labelname");
    const bool first = label == "role1Label";
    // Other labels belong to no speaker and leave both roles as they are.
    if (!first && label != "role2Label")
        return;
    platform::NodePtr role1 = object("speakingRole1");
    platform::NodePtr role2 = object("speakingRole2");
    if (role1)
        role1->setVisible(first);
    if (role2)
        role2->setVisible(!first);
    const std::optional<std::string> res = action.optionalText("rolePicRes");
    if (!res)
        return;
    auto picture = std::dynamic_pointer_cast<platform::Sprite>(object(first ? "role1Pic" : "role2Pic"));
    if (!picture)
        return;
    platform::SpriteFramePtr frame = platform::SpriteFrameCache::instance().getSpriteFrameByName(*res);
    if (!frame) {
        // Picture names share the set used for missing objects, so each is logged once.
        if (missing_.insert(*res).second)
            XLog::warn("tutorial: no picture \"" + *res + "\"; the speaker keeps the last one");
        return;
    }
    // Measured before the frame changes, because a new frame can bring its own size. A speaker
    // shown at 200 x 300 stays at that size when the next picture is 400 x 400.
    const platform::Size shown = Common::getSpriteSize(*picture);
    picture->setSpriteFrame(std::move(frame));
    sizeTo(*picture, shown.width, shown.height);
    const platform::Node* parent = picture->getParent();
    if (!parent)
        return;
    const double scale = UiLayoutParser::MinScale;
    // Offsets from the file are multiplied by the layout scale: 50 at a scale of 0.5 becomes 25.
    const auto [typeX, valueX] = action.placement("rolePosx");
    if (typeX == "AlignRight")
        Common::alignRightWithNode(*picture, *parent, valueX * scale);
    else if (typeX == "AlignLeft")
        Common::alignLeftWithNode(*picture, *parent, valueX * scale);
    const auto [typeY, valueY] = action.placement("rolePosy");
    if (typeY == "AlignBottom")
        Common::alignBottomWithNode(*picture, *parent, valueY * scale);
    else if (typeY == "AlignTop")
        Common::alignTopWithNode(*picture, *parent, valueY * scale);
}
