#pragma once

#include "iap/StoreHost.h"

// The desktop build's host: billing as the desktop host's setting says, a purchase simulated from
// the test answers "socialtest.json" (nothing is bought, recorded or consumed), no inventory.
class DesktopStoreHost : public StoreHost {
public:
    std::optional<bool> isBillingSupport() override;
    void queryInventory(const std::string&) override {}
    void purchaseItem(const std::string& sku) override;
    void consumeItem(const std::string&, const std::string&) override {}
};
