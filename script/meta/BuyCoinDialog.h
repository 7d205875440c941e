#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/core/Scheduler.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The coin shop, the layout object "BuyCoinDialog": one slot per coin pack of the tuning value
// "buyCoinCount", bought through the platform store. Dialogs that find too few coins send the
// player here and push a callback onto the close stack; each close runs the one pushed last, so
// a chain of redirects unwinds in reverse order. Purchase results show in the popup BuyCoinSuccess.
// Built with the map scene; lives for the run.
class BuyCoinDialog {
public:
    static constexpr const char* LAYOUT_NAME = "BuyCoinDialog";
    static constexpr const char* SHOW_ACTION = "GameOverDialogShow";
    static constexpr const char* HIDE_ACTION = "GameOverDialogHide";
    static constexpr double POPUP_DELAY = 0.3;
    // The most coins one pack may credit: the catalogue is data a content package may replace.
    static constexpr int MAX_PACK_COINS = 1000000;
    static constexpr const char* SUCCESS_TEXT = "PURCHASE SUCCESS!";
    static constexpr const char* NO_BILLING_TEXT = "Opps! \nWe can't connect to\nGoogle Play right now.\nPlease try again later!";

    // What the shop needs of the platform store. The store module is above the meta game, so the
    // app puts it in place; until then no store takes payments.
    struct Store {
        using Success = std::function<void(const std::string& sku)>;
        using Failure = std::function<void(const std::string& sku, const std::string& reason)>;
        std::function<std::optional<bool>()> isBillingSupport;
        std::function<void(const std::string& sku)> purchaseItem;
        // Success, silent success (an earlier purchase found unrecorded) and failure.
        std::function<void(Success, Success, Failure)> registerCallbacks;
    };
    static void setStore(Store store);

    static BuyCoinDialog& create();
    // Null before create.
    static BuyCoinDialog* instance();
    static bool isShow();
    // Hands the store the shop's result callbacks.
    static void registerBuyCoinEvent();

    // Opens the shop on parent, unless the level start dialog shows or the shop is open or closing.
    void show(const platform::NodePtr& parent);
    // Closes the shop and runs the callback pushed last once the hide has ended. With imm at once,
    // without the hide, and the callback taken off the stack is dropped unrun.
    void close(bool imm = false);
    void resetCloseCallback(std::function<void()> func);
    std::function<void()> getCallbackFromStack();
    std::size_t closeStackSize() const { return closeCallback_.size(); }
    bool isOpen() const { return referenceCounter_ > 0; }

    // The lives-and-coins panel hides while a dialog covers the map; showing it refreshes its
    // coin label.
    static void showSpareWidgets(bool isShow);
    void resetTotalCoinLabel();

    // The pack of "buyCoinCount" with that store id, if any.
    static std::optional<nlohmann::json> getItemBySku(const std::string& sku);
    static void buttonCallback(const std::string& sku);
    static void showBuySuccessDialog(const std::string& sku);
    static void showBuyFailedDialog(const std::string& sku, const std::string& reason);

    const platform::NodePtr& node() const { return dialog_; }
    // The buy button of the slot named by a key of "buyCoinCount".
    ButtonPtr buyButtonOf(const std::string& slot) const;

    // For tests: forgets the shop and a pending popup, and puts the stand-in store back.
    static void resetInstance();

private:
    BuyCoinDialog() = default;
    void fillSlot(const std::string& slot, const nlohmann::json& pack);
    void finishClose();
    // The popup opens POPUP_DELAY later with the text; a popup still pending is replaced.
    static void scheduleResultPopup(const std::string& text, bool isSuccess);

    platform::NodePtr dialog_;
    StrokeTTFFontPtr totalCoinLabel_;
    int referenceCounter_ = 0;
    std::vector<std::function<void()>> closeCallback_;
    std::map<std::string, ButtonPtr> buyButtons_;
    struct Samples {
        platform::SpritePtr iconBg, icon, buyCoinMark;
        StrokeTTFFontPtr buyCoinLabel, needDollar, buttonLabel;
        ButtonPtr buyButton;
    } samples_;
};
