#include "script/online/OnlineClock.h"

#include "engine/CommonTime.h"

namespace OnlineClock {
namespace {

std::function<double()>& clock() {
    static std::function<double()> current;
    return current;
}

}  // namespace

double now() { return clock() ? clock()() : Common::getCurrentTimeSecond(); }

void set(std::function<double()> replacement) { clock() = std::move(replacement); }

}  // namespace OnlineClock
