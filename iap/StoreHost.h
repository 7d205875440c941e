#pragma once

#include <optional>
#include <string>

// The host side of the store's billing: the bridge methods whose answers come back through the
// host callbacks (androidPurchaseSuccess and the others, see Iap.h).
class StoreHost {
public:
    virtual ~StoreHost() = default;

    virtual std::optional<bool> isBillingSupport() = 0;
    // skus: the JSON text of the array of every store id.
    virtual void queryInventory(const std::string& skus) = 0;
    virtual void purchaseItem(const std::string& sku) = 0;
    virtual void consumeItem(const std::string& purchase, const std::string& signature) = 0;
};
