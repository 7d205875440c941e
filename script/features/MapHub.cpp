#include "script/features/MapHub.h"

#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "script/shell/DataHelper.h"

#include <algorithm>

namespace {

// The level screen's own coin panel stands in for the map's lives-and-coins panel.
constexpr const char* kCoinPanel = "levelCoinPanel";
constexpr const char* kCoinLabel = "levelCoinNumber";
constexpr const char* kCoinIcon = "levelCoinIcon";

class StandInMapHub : public MapHub {
public:
    int getLifeCount() override { return DataHelper::getLifeCount(); }

    void changeLife(int change) override
    {
        // With 1 life, a change of -3 gives -2 and is stored as 0; gains stop at MAX_LIFE_COUNT.
        DataHelper::setLifeCount(std::clamp(DataHelper::getLifeCount() + change, 0, DataHelper::MAX_LIFE_COUNT));
        DataHelper::flush();
    }

    bool showBuyLife(const platform::NodePtr&, std::function<void()> onClose) override
    {
        XLog::info("MapHub: no buy-lives dialog yet");
        Common::delayExecute(std::move(onClose), 0);
        return false;
    }

    void showCoinShop(const platform::NodePtr&, std::function<void()> onClose) override
    {
        XLog::info("MapHub: no coin shop yet");
        // The callback has to run although no shop opened: an offer dialog hides itself first and
        // relies on it to show again.
        Common::delayExecute(std::move(onClose), 0);
    }

    void addLifeCoinPanel(const platform::NodePtr&) override
    {
        if (platform::NodePtr panel = ObjectCreator::instance().getObjectByName(kCoinPanel))
            panel->setVisible(true);
    }

    void removeLifeCoinPanel() override
    {
        if (platform::NodePtr panel = ObjectCreator::instance().getObjectByName(kCoinPanel))
            panel->setVisible(false);
    }

    void setCoinLabel(int coins) override
    {
        // The cast gives null both for a missing label and for one of another type; either way
        // nothing is updated.
        if (auto label = std::dynamic_pointer_cast<StrokeTTFFont>(coinLabel()))
            label->setNumber(coins);
    }

    platform::NodePtr coinLabel() override { return ObjectCreator::instance().getObjectByName(kCoinLabel); }
    platform::NodePtr coinIcon() override { return ObjectCreator::instance().getObjectByName(kCoinIcon); }
};

std::shared_ptr<MapHub>& installed()
{
    // Allocated once and never deleted, so an installed hub is not destroyed among the other
    // statics at exit.
    static auto* hub = new std::shared_ptr<MapHub>;
    return *hub;
}

} // namespace

MapHub& MapHub::instance()
{
    if (installed())
        return *installed();
    static StandInMapHub standIn;
    return standIn;
}

void MapHub::install(std::shared_ptr<MapHub> hub)
{
    // Drops this share of the former hub, so a reference from instance() should not be kept across
    // an install.
    installed() = std::move(hub);
}
