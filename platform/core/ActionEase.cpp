/*
 * Wraps a timed action and feeds it a reshaped progress. The wrapper keeps the time; the inner
 * action is started and stopped with it but never stepped, only updated.
 */
#include "platform/core/ActionEase.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {
// Called while the base class is built, before inner is moved into the member, so a null is
// refused before it is dereferenced.
double durationOf(const ActionIntervalPtr& inner) {
  if (!inner) throw std::invalid_argument("easing of a null action");
  return inner->getDuration();
}
}  // namespace

ActionEase::ActionEase(ActionIntervalPtr inner)
    : ActionInterval(durationOf(inner)), inner_(std::move(inner)) {}

// Clones the inner action too; sharing it would let two parallel runs overwrite each other's
// target and start values.
ActionEase::ActionEase(const ActionEase& other)
    : ActionInterval(other), inner_(other.inner_->cloneInterval()) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::update(double t) { inner_->update(ease(t)); }

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

}  // namespace platform
