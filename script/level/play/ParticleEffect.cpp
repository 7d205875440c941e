/*
 * Keeps one particle system as a child for repeated use: show restarts and places it, and the
 * update takes the effect off its parent.
 */
#include "script/level/play/ParticleEffect.h"

#include "engine/ui/XParticleSystemQuad.h"

std::shared_ptr<ParticleEffect> ParticleEffect::create(const std::string& definitionName)
{
    return std::make_shared<ParticleEffect>(definitionName, XParticleSystemQuad::create(definitionName));
}

ParticleEffect::ParticleEffect(std::string definitionName, platform::ParticleSystemPtr system)
    : name_(std::move(definitionName)), system_(std::move(system))
{
    if (system_) {
        system_->setAutoRemoveOnFinish(false);
        system_->setPosition(0, 0);
        addChild(system_);
    }
}

void ParticleEffect::show(platform::Node& parent, float x, float y)
{
    if (system_)
        system_->resetSystem();
    parent.addChild(shared_from_this(), DRAW_LAYER);
    setPosition(x, y);
}

void ParticleEffect::onUpdate(double)
{
    // An inactive system may still have living particles, so both are tested; without a system the
    // first update removes the effect.
    if (!system_ || (!system_->isActive() && system_->getParticleCount() == 0))
        removeFromParent(true);
}
