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

// The desktop build's host: billing as the desktop host's setting says, a purchase simulated from
// the test answers "socialtest.json" (nothing is bought, recorded or consumed), no inventory.
class DesktopStoreHost : public StoreHost {
public:
    std::optional<bool> isBillingSupport() override;
    void queryInventory(const std::string&) override {}
    void purchaseItem(const std::string& sku) override;
    void consumeItem(const std::string&, const std::string&) override {}
};
