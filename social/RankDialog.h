#pragma once

#include "engine/ui/Button.h"
#include "platform/core/Node.h"
#include "platform/render/ScrollView.h"
#include "social/RankSocialIcon.h"
#include "social/RankTable.h"
#include "social/SocialAndroid.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The rank strip: a horizontal, scrollable row of rank entries for one level, lent to the level
// start, complete and failed dialogs while they show. One strip exists, made from the layout
// object "FriendsInfo" when the map scene is built. While the player is logged out it carries a
// log-in button, and a pulsing mark while the first log-in's gift is still due.
class RankDialog {
public:
    // The map's layout pulls in this file, which holds the strip "FriendsInfo" and its templates.
    static constexpr const char* LAYOUT_FILE = "FriendsInfo.json";
    static constexpr const char* LAYOUT_OBJECT = "FriendsInfo";
    static constexpr const char* SCROLL_LAYER = "ScollLayer";
    static constexpr const char* LOGIN_BUTTON = "LoginButton";
    static constexpr const char* FIRST_LOGIN_MARK = "PlayDialogFirstLogin";
    // The title's save key: the first log-in's gift is still due (true when absent).
    static constexpr const char* FIRST_LOGIN_KEY = "first_login_reward";
    static constexpr const char* PULSE_SEQUENCE = "commonButtonScale";
    // The start dialog's play, the complete dialog's next and the failed dialog's try-again buttons.
    static constexpr const char* PULSED_BUTTONS[3] = {"PlayDialogPlayButton", "GameCompleteNextButton",
                                                      "GameOverTryAgainButton"};
    static constexpr const char* NO_INTERNET_TEXT = "No Internet available. \nPlease try again.";
    static constexpr int LOGIN_BUTTON_PRIORITY = -120;
    static constexpr double SLIDE_TIME = 0.2;
    static constexpr double ENTRY_GAP = 20;  // design units between two entries
    static constexpr int RANK_START_INDEX = 1;
    static constexpr int RANK_COUNT = 10;

    // Builds the strip from the layout, once; later calls return it.
    static RankDialog& create();
    static RankDialog& getInstance() { return create(); }
    // Null before the strip is built.
    static RankDialog* instance();

    // Attaches the strip to a dialog whose show has ended and fills it for the level.
    void show(const platform::NodePtr& parent, int level);
    // When the dialog's hide has ended: hidden, no touches, no entries (the rows stay).
    void MoveOut();
    // When a dialog's show begins: off whatever parent it has.
    void detach();
    bool isShown() const;

    // Sorts and draws the shown level's rows again.
    void UpdateRankInfo();
    // Asks the server for the shown level's ranking, when the player has a social id.
    void requestRankInfo();

    static void hideFirstLoginMark();
    // At log-out: every level's rows go.
    static void clearRankInfoList();
    // The log-in button's action.
    static void faceBookLogin();
    // What the title does after a successful log-in (the first log-in's gift), also for a log-in
    // made from the strip; the title installs it.
    static void setLoginSuccessHandler(std::function<void()> handler);

    const platform::NodePtr& node() const { return node_; }
    const platform::ScrollViewPtr& scrollView() const { return scrollView_; }
    const ButtonPtr& loginButton() const { return loginButton_; }
    const platform::NodePtr& firstLoginMark() const { return firstLoginMark_; }
    const std::vector<std::shared_ptr<RankSocialIcon>>& rankIconList() const { return rankIconList_; }
    std::optional<int> level() const { return level_; }
    RankTable& table() { return table_; }

    // For tests: drops the strip; the next create builds it again from the layout.
    static void reset();

    RankDialog();

private:
    void getRankScucessCallBack(const nlohmann::json& answer);
    void updateRankList(const RankInfoList& list);
    void startLogin();
    void LoginSuccessCallback();
    void LoginFailCallback(const SocialAndroid::Reason& reason);

    platform::NodePtr node_;
    float OriX = 0;
    float OriY = 0;
    platform::NodePtr scrolllayer_;
    platform::ScrollViewPtr scrollView_;
    ButtonPtr loginButton_;
    platform::NodePtr firstLoginMark_;
    std::vector<std::shared_ptr<RankSocialIcon>> rankIconList_;
    RankTable table_;
    std::weak_ptr<platform::Node> parent_;
    std::optional<int> level_;
    std::weak_ptr<platform::Node> loginLayer_;
};
