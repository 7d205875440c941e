/*
 * Runs one end of a transporter with two copies of the same animation: the resting one is a child
 * of the node, while the one-shot copy and the particle hang on the board layer. They therefore do
 * not follow the node, and setViewPosition has to move all three. showAnimation swaps the resting
 * picture for the one-shot until that completes.
 */
#include "script/level/play/TransporterEnd.h"

#include "engine/ui/CommonPlacement.h"
#include "engine/ui/XParticleSystemQuad.h"
#include "script/shell/ChessLayer.h"

namespace {

inline constexpr float EDGE_OFFSET = 0.95f;

platform::AnimationSpritePtr animationOfCell(const char* name, float width, float height)
{
    platform::AnimationSpritePtr sprite = platform::AnimationSprite::create();
    sprite->setAnimation(name, false, false);
    Common::setSpriteSize(*sprite, width, height);
    return sprite;
}

} // namespace

std::shared_ptr<TransporterEnd> TransporterEnd::create(Kind kind, platform::Node& boardLayer, float cellWidth,
                                                       float cellHeight)
{
    return std::make_shared<TransporterEnd>(kind, boardLayer, cellWidth, cellHeight);
}

TransporterEnd::TransporterEnd(Kind kind, platform::Node& boardLayer, float cellWidth, float cellHeight)
    : kind_(kind), cellHeight_(cellHeight)
{
    const char* animation = kind == Kind::Transporter ? "transport1" : "transport2";
    setContentSize({cellWidth, cellHeight});
    setAnchorPoint({0.5f, 0.5f});
    resting_ = animationOfCell(animation, cellWidth, cellHeight);
    // Children are placed from the parent's lower left corner, so half the size centres the
    // picture.
    resting_->setPosition(cellWidth / 2, cellHeight / 2);
    addChild(resting_);
    oneShot_ = animationOfCell(animation, cellWidth, cellHeight);
    oneShot_->setVisible(false);
    boardLayer.addChild(oneShot_, CHESSLAYER_TRANSPORTRECEIVER + 1);
    particle_ = XParticleSystemQuad::create("chuanS.plist");
    if (particle_) {
        // Keeps the particle quiet until showAnimation restarts it.
        particle_->stopSystem();
        boardLayer.addChild(particle_, CHESSLAYER_TRANSPORTRECEIVER + 2);
    }
}

int TransporterEnd::drawLayer() const
{
    return kind_ == Kind::Transporter ? CHESSLAYER_TRANSPORTER : CHESSLAYER_TRANSPORTRECEIVER;
}

// For a cell 100 high, the entrance sits at -95 and the exit at +95 from the cell's centre.
float TransporterEnd::offsetFromCellCentre() const
{
    return (kind_ == Kind::Transporter ? -EDGE_OFFSET : EDGE_OFFSET) * cellHeight_;
}

void TransporterEnd::setViewPosition(float x, float y)
{
    setPosition(x, y);
    oneShot_->setPosition(x, y);
    if (particle_) {
        // Shifts the particle half a cell back towards the cell: with a height of 100, an entrance
        // at -95 has it at -45, an exit at +95 at +45.
        const float offset = (kind_ == Kind::Transporter ? 0.5f : -0.5f) * cellHeight_;
        particle_->setPosition(x, y + offset);
    }
}

void TransporterEnd::showAnimation(int)
{
    if (particle_)
        particle_->resetSystem();
    resting_->setVisible(false);
    setVisible(true);
    oneShot_->setVisible(true);
    // The one-shot sprite belongs to the board layer and can outlive this view, so the callback
    // checks a weak pointer before touching members. A strong one would keep the view alive
    // through its own sprite.
    std::weak_ptr<platform::Node> weak = shared_from_this();
    oneShot_->setCompleteCallback([this, weak] {
        if (weak.expired())
            return;
        resting_->setVisible(true);
        oneShot_->setVisible(false);
    });
    oneShot_->run();
}
