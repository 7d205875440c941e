/*
 * Fixes FadeTo's end at 255; the fade begins at whatever opacity the target has when started.
 */
#include "platform/core/FadeIn.h"

namespace platform {

std::shared_ptr<FadeIn> FadeIn::create(double duration) { return std::make_shared<FadeIn>(duration); }

FadeIn::FadeIn(double duration) : FadeTo(duration, 255) {}

ActionPtr FadeIn::clone() const { return std::make_shared<FadeIn>(*this); }

}  // namespace platform
