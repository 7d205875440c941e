/*
 * Passes each report of the level features, arguments unchanged, to the UserReport function of the
 * same name.
 */
#include "app/launch/UsageReports.h"

#include "script/online/UserReport.h"

void UsageReports::buyBooster(const std::string& name, bool success) { UserReport::buyBooster(name, success); }

void UsageReports::postEvent(const std::string& name) { UserReport::postEvent(name); }

void UsageReports::levelFailed(int level, const std::string& reason) { UserReport::levelFailed(level, reason); }
