// The tuning document (which a content package may replace) as the map reads it: the map built and
// entered, the coin shop opened and every pack of its catalogue bought, a level's start dialog
// opened, then left.
#include "FuzzMap.h"

#include "script/meta/BuyCoinDialog.h"
#include "script/shell/GameConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::prepareMapGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::bytesOf(data, size));
    const GameConfig::Reader reader = [&text](const std::string&) { return std::optional(text); };
    GameConfig::instance() = GameConfig(reader, reader);
    BuyCoinDialog::Store::Success bought;
    BuyCoinDialog::setStore({[] { return std::optional<bool>(true); }, [](const std::string&) {},
                             [&bought](auto success, auto, auto) { bought = std::move(success); }});
    fuzz::setUpMapGame();
    platform::Director& director = platform::Director::instance();
    try {
        Helper::cacheResource();
        Helper::cacheMapResources();
        Helper::enterMapScene();
        director.runFor(1);
        if (const std::shared_ptr<MapScene> map = MapScene::instance()) {
            if (BuyCoinDialog* shop = BuyCoinDialog::instance()) {
                shop->show(map->layer);
                director.runFor(0.5);
                BuyCoinDialog::registerBuyCoinEvent();
                if (bought) {
                    for (const std::string& sku : GameConfig::instance().GetIapItemSkus())
                        bought(sku);
                }
                director.runFor(1);
                shop->close(true);
            }
            MapScene::showPlayDialog(1);
            director.runFor(1);
        }
    } catch (const ScriptError&) {
        // A key every shipped document carries, missing or of the wrong type: a script error.
    }
    fuzz::forgetMapGame();
    BuyCoinDialog::setStore({});
    return 0;
}
