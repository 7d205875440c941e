/*
 * Fixes FadeTo's end at 0; the start opacity and the stepping are left to FadeTo.
 */
#include "platform/core/FadeOut.h"

namespace platform {

std::shared_ptr<FadeOut> FadeOut::create(double duration) { return std::make_shared<FadeOut>(duration); }

FadeOut::FadeOut(double duration) : FadeTo(duration, 0) {}

ActionPtr FadeOut::clone() const { return std::make_shared<FadeOut>(*this); }

}  // namespace platform
