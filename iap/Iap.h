#pragma once

#include "iap/StoreHost.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Store purchases of coin packs. Starts purchases through the host, and credits each store order
// exactly once: the order's mark "orderpurchased_" is checked before crediting, and the marks and
// what the shop's callback credits reach the save file in one write, so a crash can neither lose a
// paid pack nor pay it twice. Credited orders are then consumed at the store. The coins themselves
// are the shop's: it registers the callbacks.
class Iap {
public:
    // sku, purchase record (null when the desktop simulation has none).
    using SuccessCallback = std::function<void(const std::string& sku, const nlohmann::json& record)>;
    using FailCallback = std::function<void(const std::string& sku, const std::string& reason)>;

    static void registerSuccessCallback(SuccessCallback cb);
    static void registerSilenceSuccessCallback(SuccessCallback cb);
    static void registerFailCallback(FailCallback cb);

    // Nothing (not available) when the host cannot say.
    static std::optional<bool> isBillingSupport();
    static void queryInventory(const std::vector<std::string>& skus);
    static void purchaseItem(const std::string& itemSku);
    static const std::string& currentPurchaseSku();

    // The desktop simulation's order for the store id.
    static nlohmann::json makeFakeOrder(const std::string& itemSku);
    // The desktop purchase: "PurchaseItemSuccess" of the test answers, 1 when absent: 1 succeeds,
    // 2 succeeds silently, anything else fails with "error". Nothing is recorded or consumed.
    static void simulatePurchase(const std::string& itemSku);

    // The host; the desktop one unless replaced (tests put a store of their own).
    static void setHost(std::shared_ptr<StoreHost> host);

    // For tests: no callbacks, no purchase started, the desktop host.
    static void reset();
};

// The host's answers, called by name on the game thread.
void androidPurchaseSuccess(const std::string& purchaseInfo);
void androidPurchaseFail(const std::string& reason);
void androidConsumeSuccess(const std::string& sku);
void androidQueryInventorySuccess(const std::string& purchases);
