/*
 * Passes purchases between the game and a store host and keeps an order from being credited twice.
 * Requests go out through the host held in one static state; answers come back through the android
 * functions, which check the text, credit new orders through a registered callback and have the
 * host consume them. DataHelper keeps the marks this rests on: an order is marked before its
 * callback runs and consumed only later, so an answer that comes again leads to consumption
 * without a second credit. simulatePurchase goes round all this and calls the callbacks itself.
 */
#include "iap/Iap.h"

#include "engine/CommonText.h"
#include "engine/CommonTime.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "iap/DesktopStoreHost.h"
#include "platform/services/Json.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "social/SocialTestConfig.h"

#include <fmt/format.h>

namespace {

// A purchase record is a few hundred bytes; an inventory a handful of them.
constexpr std::size_t MAX_RECORD_BYTES = 64 * 1024;
constexpr std::size_t MAX_INVENTORY_BYTES = 1024 * 1024;
constexpr std::size_t MAX_INVENTORY_RECORDS = 1000;

struct IapState {
    std::string currentPurchaseSku;
    Iap::SuccessCallback successCallback;
    Iap::SuccessCallback silenceSuccessCallback;
    Iap::FailCallback failCallback;
    // Not null at any time: setHost turns a null pointer into a desktop host too, so the calls
    // need no check.
    std::shared_ptr<StoreHost> host = std::make_shared<DesktopStoreHost>();
};

IapState& state() {
    static IapState iap;
    return iap;
}

// The members the game reads of a store's purchase record.
struct Purchase {
    nlohmann::json record;
    std::string orderId;
    std::string productId;
    std::string signature;
};

// Needs orderId and productId as non-empty strings, so a numeric orderId is refused. A missing
// signature becomes empty.
std::optional<Purchase> purchaseOf(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto text = [&](const char* name) -> std::optional<std::string> {
        const auto found = record.find(name);
        if (found == record.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    };
    const auto orderId = text("orderId");
    const auto productId = text("productId");
    if (!orderId || orderId->empty() || !productId || productId->empty()) return std::nullopt;
    return Purchase{record, *orderId, *productId, text("signature").value_or("")};
}

std::optional<nlohmann::json> decode(const std::string& text, std::size_t maxBytes, const char* what) {
    // Checked before parsing, so an oversized answer costs no decoding; a text of exactly maxBytes
    // still passes.
    if (text.size() > maxBytes) {
        XLog::warn("Iap: the store's", what, "is larger than", maxBytes, "bytes; ignored");
        return std::nullopt;
    }
    auto decoded = platform::parseJson(text);
    if (!decoded) XLog::warn("Iap: the store's", what, "is not JSON; ignored");
    return decoded;
}

void credit(const Purchase& purchase, bool silent) {
    // Read before it is overwritten, so that the earlier record can be put back when the callback
    // throws.
    const auto previousRecord = DataHelper::getNeedConsumeItem(purchase.productId);
    UserDefault::FlushGroup together;
    DataHelper::setNeedConsumeItem(purchase.productId, purchase.record);
    DataHelper::setPurchasedOrder(purchase.orderId, true);
    const auto& callback = silent ? state().silenceSuccessCallback : state().successCallback;
    try {
        if (callback) callback(purchase.productId, purchase.record);
    } catch (...) {
        // Not credited after all: unmarked, the next inventory answer credits the order again.
        DataHelper::setPurchasedOrder(purchase.orderId, false);
        DataHelper::setNeedConsumeItem(purchase.productId, previousRecord);
        throw;
    }
    // Reached only when the callback returned; after a throw the group goes out of scope
    // uncommitted.
    together.commit();
}

void consume(const Purchase& purchase, const std::string& recordText) {
    state().host->consumeItem(recordText, purchase.signature);
}

}  // namespace

void Iap::registerSuccessCallback(SuccessCallback cb) { state().successCallback = std::move(cb); }
void Iap::registerSilenceSuccessCallback(SuccessCallback cb) { state().silenceSuccessCallback = std::move(cb); }
void Iap::registerFailCallback(FailCallback cb) { state().failCallback = std::move(cb); }

std::optional<bool> Iap::isBillingSupport() { return state().host->isBillingSupport(); }

void Iap::queryInventory(const std::vector<std::string>& skus) {
    state().host->queryInventory(Common::dumpTable(nlohmann::json(skus)));
}

void Iap::purchaseItem(const std::string& itemSku) {
    state().currentPurchaseSku = itemSku;
    state().host->purchaseItem(itemSku);
}

const std::string& Iap::currentPurchaseSku() { return state().currentPurchaseSku; }

nlohmann::json Iap::makeFakeOrder(const std::string& itemSku) {
    // The format keeps 14 significant digits, so a time of 1234567890123 gives "GPA.1234567890123"
    // without an exponent.
    const nlohmann::json original = {{"orderId", "GPA." + fmt::format("{:.14g}", Common::getCurrentTimeMS())},
                                     {"productId", itemSku},
                                     {"purchaseTime", Common::getCurrentTimeSecond()},
                                     {"purchaseState", 0},
                                     {"packageName", "simulator"}};
    return {{"signature", ""}, {"origiginaljson", Common::dumpTable(original)}};
}

// Uses neither host nor DataHelper. The test setting picks the outcome: 1, also the default, is a
// success, 2 a silent one with a null record, anything else a failure.
void Iap::simulatePurchase(const std::string& itemSku) {
    const nlohmann::json order = makeFakeOrder(itemSku);
    const nlohmann::json outcome = SocialTestConfig::Get("PurchaseItemSuccess", 1);
    const IapState& iap = state();
    if (outcome == 1) {
        if (iap.successCallback) iap.successCallback(itemSku, order);
    } else if (outcome == 2) {
        if (iap.silenceSuccessCallback) iap.silenceSuccessCallback(itemSku, nullptr);
    } else if (iap.failCallback) {
        iap.failCallback(itemSku, "error");
    }
}

void Iap::setHost(std::shared_ptr<StoreHost> host) {
    state().host = host ? std::move(host) : std::make_shared<DesktopStoreHost>();
}

// Drops the callbacks and the current sku and brings back a desktop host.
void Iap::reset() { state() = IapState{}; }

void androidPurchaseSuccess(const std::string& purchaseInfo) {
    const auto decoded = decode(purchaseInfo, MAX_RECORD_BYTES, "purchase");
    const auto purchase = decoded ? purchaseOf(*decoded) : std::nullopt;
    if (!purchase) {
        // The store still holds the order; an inventory answer will bring it.
        XLog::warn("Iap: a purchase answer without an order id and a product id is ignored");
        return;
    }
    // The mark decides between credit and repeat. If credit throws, consume is not reached and the
    // order stays unconsumed for a later answer.
    if (DataHelper::getPurchasedOrder(purchase->orderId)) {
        XLog::info("Iap: order", purchase->orderId, "was credited before; only consumed");
    } else {
        credit(*purchase, false);
    }
    consume(*purchase, purchaseInfo);
}

void androidPurchaseFail(const std::string& reason) {
    const auto skus = GameConfig::instance().GetIapItemSkus();
    // Asks for the inventory before reporting, so that orders the store still holds can come in as
    // silent credits.
    if (!skus.empty()) Iap::queryInventory(skus);
    IapState& iap = state();
    // Copied and cleared before the callback, which may start a new purchase; clearing afterwards
    // would wipe that purchase's sku.
    const std::string sku = iap.currentPurchaseSku;
    iap.currentPurchaseSku.clear();
    if (iap.failCallback) iap.failCallback(sku, reason);
}

// Clears only the record waiting for consumption; the order's mark stays, so the order is not
// credited again.
void androidConsumeSuccess(const std::string& sku) { DataHelper::setNeedConsumeItem(sku, std::nullopt); }

void androidQueryInventorySuccess(const std::string& purchases) {
    const auto decoded = decode(purchases, MAX_INVENTORY_BYTES, "inventory");
    if (!decoded) return;
    if (!decoded->is_array() || decoded->size() > MAX_INVENTORY_RECORDS) {
        XLog::warn("Iap: the store's inventory is not a list of at most", MAX_INVENTORY_RECORDS, "records; ignored");
        return;
    }
    for (const auto& record : *decoded) {
        const auto purchase = purchaseOf(record);
        if (!purchase) {
            XLog::warn("Iap: an inventory record without an order id and a product id is skipped");
            continue;
        }
        // An order without a mark is only credited here; if a later inventory still lists it, the
        // mark sends it to consume.
        if (DataHelper::getPurchasedOrder(purchase->orderId)) {
            consume(*purchase, Common::dumpTable(purchase->record));
        } else {
            credit(*purchase, true);
        }
    }
}
