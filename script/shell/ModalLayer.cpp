/*
 * Turns a layout layer into a touch-blocking mask and counts the dialogs that hold it. The mask
 * takes over the layer's place, children and name, and one such mask is kept as the shared one.
 * Holders raise it with addToParentNode and release it with removeFromParent, one release for each
 * hold. Entering and leaving the screen switches its touch handling on and off.
 */
#include "script/shell/ModalLayer.h"

#include "engine/ScriptError.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Director.h"

#include <vector>

namespace {

// Masks are made once and reused for the whole run.
std::vector<ModalLayerPtr>& keptMasks() {
    // Never deleted, so the masks are not destroyed at process exit.
    static auto* masks = new std::vector<ModalLayerPtr>;
    return *masks;
}

ModalLayerPtr& sharedMask() {
    static auto* mask = new ModalLayerPtr;
    return *mask;
}

void takeOver(platform::Node& mask, const platform::Node& layer) {
    mask.setName(layer.getName());
    mask.setTag(layer.getTag());
    mask.setContentSize(layer.getContentSize());
    mask.setAnchorPoint(layer.getAnchorPoint());
    mask.setIgnoreAnchorPointForPosition(layer.isIgnoreAnchorPointForPosition());
    mask.setPosition(layer.getPosition());
    mask.setScale(layer.getScaleX(), layer.getScaleY());
    mask.setRotation(layer.getRotation());
    mask.setVisible(layer.isVisible());
    mask.setOpacity(layer.getOpacity());
}

}  // namespace

ModalLayerPtr ModalLayer::extend(const platform::NodePtr& layer) {
    auto mask = std::make_shared<ModalLayer>();
    takeOver(*mask, *layer);
    // A copy of the list, so moving children to the mask cannot disturb the loop.
    const auto children = layer->getChildren();
    for (const auto& child : children) {
        mask->addChild(child, child->getLocalZOrder());
    }
    if (platform::Node* parent = layer->getParent()) {
        const int z = layer->getLocalZOrder();
        // The qualified call goes straight to the base class, passing by any override such as the
        // counted one below.
        layer->platform::Node::removeFromParent(false);
        parent->addChild(mask, z);
    }
    // Whoever looks the layout object up by name now finds the mask.
    NamedObjects& pool = NamedObjects::instance();
    // The pool entry is replaced only if it points at this very layer; another object registered
    // under the same name keeps it.
    if (!layer->getName().empty() && pool.getObjectByName(layer->getName()) == layer) {
        pool.registerName(layer->getName(), mask);
    }
    mask->setNodeEventEnabled(true);
    keptMasks().push_back(mask);
    return mask;
}

ModalLayerPtr ModalLayer::prepareShared(const platform::NodePtr& layoutObject) {
    if (sharedMask()) return sharedMask();
    layoutObject->setVisible(true);
    // Size and visibility are set on the layout object first because extend copies them to the
    // mask, and addBlackBottom then measures the mask.
    layoutObject->setContentSize(platform::Director::instance().getWinSize());
    auto mask = extend(layoutObject);
    mask->addBlackBottom();
    mask->platform::Node::removeFromParent(false);
    sharedMask() = mask;
    return mask;
}

ModalLayerPtr ModalLayer::shared() { return sharedMask(); }

void ModalLayer::resetShared() {
    // The counted release would only lower the count while holders remain; the base call detaches
    // the mask whatever the count.
    if (sharedMask()) sharedMask()->platform::Node::removeFromParent(false);
    sharedMask().reset();
}

void ModalLayer::addBlackBottom() {
    const auto& size = getContentSize();
    const float width = size.width * getScaleX();
    const float height = size.height * getScaleY();
    colorLayer_ = platform::LayerColor::create(platform::Color4B(0, 0, 0, BACKDROP_OPACITY), width, height);
    // Centres the backdrop over the content size. With a width of 1000 and a scale of 1.2 it is
    // 1200 wide and starts at (1000 - 1200) / 2 = -100. Draw order -1 puts it behind children at 0
    // or above.
    colorLayer_->setPosition((size.width - width) / 2, (size.height - height) / 2);
    addChild(colorLayer_, -1);
}

void ModalLayer::addToParentNode(const platform::NodePtr& parent, bool isRemoveBlackLayer) {
    if (!parent) throw ScriptError("ModalLayer.addToParentNode: no parent");
    ++referenceCounter_;
    // Holds a reference across the detach, in case the old parent was the last owner.
    auto self = shared_from_this();
    platform::Node::removeFromParent(false);
    parent->addChild(self, 0);
    if (colorLayer_) colorLayer_->setVisible(!isRemoveBlackLayer);
}

void ModalLayer::removeFromParent(bool isCleanup) {
    if (referenceCounter_ > 0) --referenceCounter_;
    // With two holders the first release leaves the mask under its latest parent, and the second
    // detaches it.
    if (referenceCounter_ == 0) platform::Node::removeFromParent(isCleanup);
}

void ModalLayer::onNodeEnter() {
    isShowing = true;
    // Read at each entry, since a move to another parent can change it. The sign is flipped, so a
    // key of 12 gives priority -12.
    const auto key = Common::getInherientZorder(*this);
    setTouchEnable(true, {}, static_cast<int>(-key), true);
}

void ModalLayer::onNodeExit() {
    isShowing = false;
    setTouchEnable(false);
}

// Returning true claims the touch wherever it lands, which keeps it from what lies beneath.
bool ModalLayer::onTouchBegan(float /*x*/, float /*y*/) { return true; }
