#pragma once

#include <optional>
#include <string>
#include <vector>

// Host bridge wrappers of the utility hub. This build is the desktop one: no wrapper reaches a
// phone host; each answers with the desktop value or the desktop host's setting.
namespace Common {

inline constexpr bool isAndroid = false;

// The bridge itself: there is no phone host here, so every call fails and answers nothing.
std::optional<std::string> callJavaFunction(const std::string& classPath, const std::string& method,
                                            const std::vector<std::string>& arguments, const std::string& signature);

std::string getActivityName();
std::optional<bool> isFileExistsInAndroid(const std::string& name);
int getADHeight();
void showBannerAD(bool show);
void showTextInterstitialAD(const std::string& sceneName);
std::optional<bool> isTextInterstitialADReady();
void showLoadingBackground(bool show);
void setNeedShowAndroidLoading(bool show);
void showExitDialog();
void showDownloadDialog(const std::string& package, const std::string& marketLink, const std::string& webLink,
                        const std::string& packageFile, const std::string& title, const std::string& description);
std::string getClientMarketType();
std::optional<long> getMemoryUsage();
std::optional<long> getTid();
std::string getGcmToken();
void gotoGooglePlayMaket(const std::string& marketLink, const std::string& webLink);
void gotoFaceBookMarket(const std::string& appLink, const std::string& webLink);
bool isSupportETC1();
std::string getModel();
std::string getReleaseVersion();
std::string getIncreaseVersion();
int getSDKInt();
long getMemoryAvaiable();
long getMemoryThreshold();
bool isLowMemory();
std::string getManufacturer();
void setScreenAlwaysOn(bool on);
// The desktop host's network setting.
std::optional<bool> isNetworkConnect();
long getThreadId();
// The same 32 hexadecimal digits on every desktop machine and run.
std::string getDeviceId();
// A random real in [0, 1) from the game generator, as text.
std::string secureRandom();
void setUserIdToAndroid(const std::string& userId);
int getVersionNumber();
std::optional<bool> isBillingSupport();
void setProcessTouchEvent(bool on);
void setTextViewPos(double x, double y, double width, double height);
void closeKeyboard();
void getGoogleAdIdInfo();

} // namespace Common
