#pragma once

#include "script/level/play/PooledView.h"

#include "platform/render/AnimationSprite.h"
#include "platform/render/ParticleSystem.h"

#include <memory>

// One end of a transporter: the entrance under the sending cell or the exit over the receiving
// cell. A resting picture of its animation is its child; a one-shot copy and the particle live on
// the board layer beside it, made once with the view and reused for every passing piece.
class TransporterEnd : public PooledView<platform::Node> {
public:
    enum class Kind { Transporter, TransportReceiver };

    static std::shared_ptr<TransporterEnd> create(Kind kind, platform::Node& boardLayer, float cellWidth,
                                                  float cellHeight);
    TransporterEnd(Kind kind, platform::Node& boardLayer, float cellWidth, float cellHeight);

    // The draw layer the loader gives the node on the board layer.
    int drawLayer() const;
    // The node's position for a cell centre (the entrance's lower edge, the exit's upper edge).
    float offsetFromCellCentre() const;

    void setViewPosition(float x, float y);
    void showAnimation(int cell);

    const platform::AnimationSpritePtr& resting() const { return resting_; }
    const platform::AnimationSpritePtr& oneShot() const { return oneShot_; }
    const platform::ParticleSystemPtr& particle() const { return particle_; }

private:
    Kind kind_;
    float cellHeight_;
    platform::AnimationSpritePtr resting_;
    platform::AnimationSpritePtr oneShot_;
    platform::ParticleSystemPtr particle_;
};
