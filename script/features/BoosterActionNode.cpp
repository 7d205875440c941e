/*
 * Takes the banner out of the layout and replays it before a booster takes effect.
 * showUseBoosterAction raises the touch shield, puts the banner on the UI layer with its picture
 * and spray, and plays the sequence; the end of the sequence clears all of that and runs the
 * caller's step. Node, picture and spray are reused from run to run.
 */
#include "script/features/BoosterActionNode.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "script/shell/SequencePlayer.h"
#include "platform/core/Director.h"
#include "script/features/BoosterFace.h"
#include "script/features/BoosterHost.h"
#include "script/features/BoosterName.h"
#include "script/shell/ShieldLayer.h"

BoosterActionNode::BoosterActionNode(BoosterHost& host)
    : host_(host),
      node_(layoutSample<platform::Node>(LAYOUT_NODE)),
      bg_(layoutSample<platform::Sprite>(BACKGROUND)),
      actionPlayer_(layoutSample<platform::Sprite>(PICTURE)),
      framePool_{{std::string(BoosterName::REMOVE_ONE_CHESS), "zhongcx1.png"},
                 {std::string(BoosterName::MATCH_ROW), "zhongcx2.png"},
                 {std::string(BoosterName::MATCH_COL), "zhongcx3.png"},
                 {std::string(BoosterName::MATCH_LxL), "zhongcx4.png"},
                 {std::string(BoosterName::REMOVE_SAME_COLOR), "zhongcx5.png"}}
{
    node_->setVisible(true);
    node_->removeFromParent(false);
    // Only the width is stretched to the window; the strip keeps the height it had in the layout.
    const platform::Size shown = Common::getSpriteSize(*bg_);
    Common::setSpriteSize(*bg_, platform::Director::instance().getWinSize().width, shown.height);
}

platform::ParticleSystemPtr BoosterActionNode::particle()
{
    // Made at the first use; if that fails, the banner plays without spray and the next use tries
    // again.
    if (!boosterParticle_) {
        boosterParticle_ = platform::ParticleSystem::create(PARTICLE_FILE);
        if (!boosterParticle_)
            return nullptr;
        boosterParticle_->setScale(static_cast<float>(UiLayoutParser::MinScale));
        boosterParticle_->stopSystem();
        // Half the window on either side of the centre: in a window 640 wide the particles start
        // within 320 of it, before scaling.
        boosterParticle_->definition().positionVarianceX = static_cast<float>(platform::Director::instance().getWinSize().width / 2);
    }
    return boosterParticle_;
}

void BoosterActionNode::showUseBoosterAction(const std::string& name, int index, std::function<void(int)> then)
{
    const platform::NodePtr layer = host_.uiLayer();
    ShieldLayer::init();
    ShieldLayer::addShieldLayer(layer);
    // A name outside the pool leaves the picture of the previous run.
    if (auto frame = framePool_.find(name); frame != framePool_.end())
        actionPlayer_->setSpriteFrame(frame->second);
    node_->removeFromParent(false);
    layer->addChild(node_, LayoutMarks::of(*node_).zorder.value_or(node_->getLocalZOrder()));
    const platform::ParticleSystemPtr spray = particle();
    if (spray) {
        spray->removeFromParent(false);
        const platform::Size size = node_->getContentSize();
        spray->setPosition(size.width / 2, size.height / 2);
        node_->addChild(spray, 1);
        spray->resetSystem();
    }
    // A level left during the banner skips the use, but the banner and its shield still go.
    std::function<void()> use = host_.forThisLevel([index, then = std::move(then)] { then(index); });
    SequencePlayer::play(*actionPlayer_, SEQUENCE, 0, [this, spray, use = std::move(use)] {
        if (spray)
            spray->removeFromParent(false);
        // The banner goes before the effect starts, and the shield goes last, so touches stay
        // blocked until the caller's step has run.
        node_->removeFromParent(false);
        use();
        ShieldLayer::removeShieldLayer();
    });
}
