/*
 * Routes a booster report to the matching function of a replaceable sink, or to UserReport when
 * that function is empty.
 */
#include "script/features/BoosterReport.h"

#include "script/online/UserReport.h"

namespace {

BoosterReport::Sink& sink()
{
    // Kept for the whole run, so a sink stays in force until setSink replaces it.
    static BoosterReport::Sink s;
    return s;
}

} // namespace

void BoosterReport::useBooster(const std::string& name, int movesLeft)
{
    if (sink().useBooster)
        sink().useBooster(name, movesLeft);
    else
        UserReport::useBooster(name, movesLeft);
}

void BoosterReport::buyBooster(const std::string& name, bool success)
{
    if (sink().buyBooster)
        sink().buyBooster(name, success);
    else
        UserReport::buyBooster(name, success);
}

void BoosterReport::postEvent(const std::string& event)
{
    if (sink().postEvent)
        sink().postEvent(event);
    else
        UserReport::postEvent(event);
}

void BoosterReport::setSink(Sink newSink)
{
    // Replaces all three functions together; a default Sink sends them all to UserReport.
    sink() = std::move(newSink);
}
