/*
 * Routes usage reports to the installed receiver, or to a logging one while none is installed.
 */
#include "script/features/FeatureReports.h"

#include "engine/XLog.h"

namespace {

class LoggedReports : public FeatureReports {
public:
    void buyBooster(const std::string& name, bool success) override
    {
        XLog::info("report buyBooster", name, success ? "paid" : "too few coins");
    }
    void postEvent(const std::string& name) override { XLog::info("report", name); }
    void levelFailed(int level, const std::string& reason) override { XLog::info("report gameover", level, reason); }
};

std::shared_ptr<FeatureReports>& installed()
{
    // Never deleted, so the pointer can still be used while other statics are being destroyed at
    // exit.
    static auto* reports = new std::shared_ptr<FeatureReports>;
    return *reports;
}

} // namespace

FeatureReports& FeatureReports::instance()
{
    // The reference is good until the next install, which may release the receiver, so fetch it
    // anew for each report.
    if (installed())
        return *installed();
    static LoggedReports logged;
    return logged;
}

void FeatureReports::install(std::shared_ptr<FeatureReports> reports)
{
    installed() = std::move(reports);
}
