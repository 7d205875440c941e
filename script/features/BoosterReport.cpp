#include "script/features/BoosterReport.h"

#include "engine/XLog.h"

namespace {

BoosterReport::Sink& sink()
{
    static BoosterReport::Sink s;
    return s;
}

} // namespace

void BoosterReport::useBooster(const std::string& name, int movesLeft)
{
    if (sink().useBooster)
        sink().useBooster(name, movesLeft);
    else
        XLog::info("report usebooster", name, movesLeft);
}

void BoosterReport::buyBooster(const std::string& name, bool success)
{
    if (sink().buyBooster)
        sink().buyBooster(name, success);
    else
        XLog::info("report buybooster", name, success);
}

void BoosterReport::postEvent(const std::string& event)
{
    if (sink().postEvent)
        sink().postEvent(event);
    else
        XLog::info("report", event);
}

void BoosterReport::setSink(Sink newSink)
{
    sink() = std::move(newSink);
}
