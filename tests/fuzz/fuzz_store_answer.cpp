// The store's answers: a purchase record and an inventory list, credited over a save of our own.
#include "FuzzSupport.h"

#include "engine/HostSettings.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "iap/Iap.h"
#include "platform/services/FileUtils.h"
#include "script/shell/DataHelper.h"

#include <memory>

namespace {

// Claims billing and drops every request, so the answers Iap gets are those the fuzz target passes
// in itself.
struct SilentStore : StoreHost {
    std::optional<bool> isBillingSupport() override { return true; }
    void queryInventory(const std::string&) override {}
    void purchaseItem(const std::string&) override {}
    void consumeItem(const std::string&, const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    HostSettings::instance().encryptSave = false;
    platform::FileUtils::instance().setWritablePath(fuzz::scratchFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder = fuzz::scratchFolder() / "save";
    // Without the save of the previous input, neither coins nor order marks carry over, and a
    // repeated order id counts as new.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    UserDefault::load(folder.string() + "/");
    Iap::reset();
    Iap::setHost(std::make_shared<SilentStore>());
    // Any sku is worth 100 coins here, since the input may name one that no catalogue knows.
    const auto addCoins = [](const std::string&, const nlohmann::json&) { DataHelper::changeCoin(100); };
    Iap::registerSuccessCallback(addCoins);
    Iap::registerSilenceSuccessCallback(addCoins);

    const std::string text(fuzz::bytesOf(data, size));
    // The same text is tried as a single purchase record and as an inventory list, so one input
    // reaches both readers.
    androidPurchaseSuccess(text);
    androidQueryInventorySuccess(text);
    DataHelper::flush();
    return 0;
}
