/*
 * Puts the target at the stored position on update, whatever the progress value, and does nothing
 * without a target.
 */
#include "platform/core/Place.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<Place> Place::create(Vec2 position) { return std::make_shared<Place>(position); }

Place::Place(Vec2 position) : position_(position) {}

ActionPtr Place::clone() const { return std::make_shared<Place>(*this); }

void Place::update(double /*t*/) {
  if (target_) target_->setPosition(position_);
}

}  // namespace platform
