/*
 * Answers billing support from Common and hands a purchase to Iap's simulation.
 */
#include "iap/DesktopStoreHost.h"

#include "engine/CommonHost.h"
#include "iap/Iap.h"

std::optional<bool> DesktopStoreHost::isBillingSupport() { return Common::isBillingSupport(); }

void DesktopStoreHost::purchaseItem(const std::string& sku) { Iap::simulatePurchase(sku); }
