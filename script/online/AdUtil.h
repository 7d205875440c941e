#pragma once

#include <string>

// When full-screen adverts show. The settings come from the strategy server ("/getadconf") and
// last for the run; every run starts from the defaults. The host shows the adverts; the desktop
// build shows none, but decides as the phone would.
class AdUtil {
public:
    static constexpr double MIN_REQUEST_GAP_SECONDS = 60;
    static constexpr const char* CONFIG_PATH = "/getadconf";

    struct Settings {
        bool fullScreenShow = true;
        int fullScreenShowAtLevel = 4;      // opened before full-screen adverts show
        double fullScreenInterval = 60;     // seconds between two, per scene name
        bool exitAdShow = false;
        bool fullScreenShowWhenFirstEnter = false;  // kept from the answer; no rule reads it
        bool bannerShow = true;                     // kept from the answer; no rule reads it
        int bannerShowAtLevel = 4;                  // kept from the answer; no rule reads it
    };

    static const Settings& settings();

    // Nothing offline or within a minute of the last attempt (failed ones count); else posts the
    // request and takes an answer of status 200 that decodes as a JSON object.
    static void requestConfiguration();

    // A member of the answer that names a setting replaces it, also when false or 0; the others
    // stay. A member of the wrong type or out of range is ignored. False when the body is not a
    // JSON object.
    static bool applyAnswer(const std::string& body);

    // Whether a full-screen advert is shown for the scene now: allowed, the scene's interval
    // passed (strictly) and the gate level opened. When it is, the scene's time is stamped.
    static bool showFullScreenAD(const std::string& scenename);
    // The exit advert, when the settings allow it (no interval, no gate level).
    static bool showExitAd();
    static void showBannerAD(bool show);

    // For tests: the defaults, no request made, no advert shown.
    static void reset();
};
