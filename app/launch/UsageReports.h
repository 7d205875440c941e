#pragma once

#include "script/features/FeatureReports.h"

// The level features' reports, sent as the game's usage reports.
class UsageReports : public FeatureReports {
public:
    void buyBooster(const std::string& name, bool success) override;
    void postEvent(const std::string& name) override;
    void levelFailed(int level, const std::string& reason) override;
};
