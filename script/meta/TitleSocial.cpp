#include "script/meta/TitleSocial.h"

#include "engine/CommonHost.h"

namespace {

class StandInSocial : public TitleSocial {
public:
    bool isNetworkConnect() override { return Common::isNetworkConnect().value_or(false); }
    bool isFacebookLogin() override { return false; }
    void registerLoginCallbacks(LoginSuccess, LoginFailure failure) override { failure_ = std::move(failure); }
    // Fails inside the call itself, so a caller must have registered its callbacks and shown its
    // indicator beforehand.
    void facebookLogin(int, bool) override
    {
        if (failure_)
            failure_("1");
    }
    void facebookLogout(std::function<void()>) override {}
    std::string playerSocialId() override { return {}; }
    void resetUpdateState(const std::string&) override {}
    void clearFriends() override {}
    void hideRankFirstLoginMark() override {}

private:
    LoginFailure failure_;
};

std::shared_ptr<TitleSocial>& installed()
{
    static auto* social = new std::shared_ptr<TitleSocial>;
    return *social;
}

}  // namespace

TitleSocial& TitleSocial::instance()
{
    if (!installed())
        installed() = std::make_shared<StandInSocial>();
    return *installed();
}

void TitleSocial::install(std::shared_ptr<TitleSocial> social) { installed() = std::move(social); }
