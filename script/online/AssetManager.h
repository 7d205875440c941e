#pragma once

#include <string>

// Content packages: asks the strategy server for an offer on each map entry (at most once a
// minute), installs what it offers and puts the package's folders ahead of the packaged data,
// now and at every later start; a withdrawal sends the game back to its packaged files.
class AssetManager {
public:
    static constexpr double MIN_REQUEST_GAP_SECONDS = 60;
    static constexpr const char* OFFER_PATH = "/getlevelstracy";
    static constexpr const char* COMPLETE_PATH = "/levelupdatecomplete";

    static void GetLevelFromServer();

    // Acts on the offer answer's body. Every refusal leaves the game as it was, with a log line.
    static void takeOffer(const std::string& body);

    // For tests: no request made yet.
    static void reset();
};
