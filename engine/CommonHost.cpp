/*
 * Answers the game's questions about its host device with fixed desktop values, so callers need no
 * separate path for the desktop. Requests to show or open something do nothing. Network and
 * billing state are the exceptions: they come from the player functions.
 */
#include "engine/CommonHost.h"

#include "engine/HostSettings.h"
#include "platform/core/Random.h"
#include "platform/services/Crypto.h"

#include <fmt/format.h>

namespace Common {

std::optional<std::string> callJavaFunction(const std::string&, const std::string&, const std::vector<std::string>&,
                                            const std::string&) {
    // The arguments are ignored and the answer is empty, so a caller must handle having no result.
    return std::nullopt;
}

std::string getActivityName() { return "pc.MainActivity"; }
std::optional<bool> isFileExistsInAndroid(const std::string&) { return std::nullopt; }
int getADHeight() { return 0; }
void showBannerAD(bool) {}
void showTextInterstitialAD(const std::string&) {}
// Empty rather than false: there is no answer here, and callers must test the optional before
// reading it.
std::optional<bool> isTextInterstitialADReady() { return std::nullopt; }
void showLoadingBackground(bool) {}
void setNeedShowAndroidLoading(bool) {}
void showExitDialog() {}
void showDownloadDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&) {}
std::string getClientMarketType() { return "google"; }
std::optional<long> getMemoryUsage() { return std::nullopt; }
// The leading :: picks the global function. Without it the name would mean Common::getThreadId
// below, which returns -1.
std::optional<long> getTid() { return ::getThreadId(); }
std::string getGcmToken() { return ""; }
void gotoGooglePlayMaket(const std::string&, const std::string&) {}
void gotoFaceBookMarket(const std::string&, const std::string&) {}
bool isSupportETC1() { return true; }
std::string getModel() { return "PC"; }
std::string getReleaseVersion() { return "DesktopOS"; }
std::string getIncreaseVersion() { return "Stable"; }
int getSDKInt() { return 0; }
long getMemoryAvaiable() { return -1; }
long getMemoryThreshold() { return -1; }
bool isLowMemory() { return false; }
std::string getManufacturer() { return "PC"; }
void setScreenAlwaysOn(bool) {}
std::optional<bool> isNetworkConnect() { return isPlayerNetworkConnected(); }
long getThreadId() { return -1; }
// The digest of a constant text, so every machine and every run reports the same id.
std::string getDeviceId() { return platform::Crypto::md5Hex("XEmulatePlayer"); }
std::string secureRandom() { return fmt::format("{:.14g}", platform::gameRandom().nextDouble()); }
void setUserIdToAndroid(const std::string&) {}
int getVersionNumber() { return 0; }
std::optional<bool> isBillingSupport() { return isPlayerBillingSupport(); }
void setProcessTouchEvent(bool) {}
void setTextViewPos(double, double, double, double) {}
void closeKeyboard() {}
void getGoogleAdIdInfo() {}

} // namespace Common
