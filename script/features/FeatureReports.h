#pragma once

#include <memory>
#include <string>

// The usage reports the level's features send. The report service installs its own; until then
// they are logged.
class FeatureReports {
public:
    virtual ~FeatureReports() = default;

    static FeatureReports& instance();
    // Null puts the logging stand-in back.
    static void install(std::shared_ptr<FeatureReports> reports);

    // A coin purchase: what was bought ("steps", "ginger", "cancelboom", a booster name) and
    // whether the coins sufficed.
    virtual void buyBooster(const std::string& name, bool success) = 0;
    virtual void postEvent(const std::string& name) = 0;
    // A lost level and the failed dialog's reason word; the report adds what each target still
    // missed.
    virtual void levelFailed(int level, const std::string& reason) = 0;
};
