#include "social/SocialSeams.h"

#include "script/features/LevelServices.h"
#include "script/features/RankStripHost.h"
#include "social/RankDialog.h"
#include "social/Social.h"
#include "social/UpdateMaskScore.h"

namespace {

class RankDialogHost : public RankStripHost {
public:
    void create() override { RankDialog::create(); }
    void detach() override {
        if (RankDialog* strip = RankDialog::instance()) strip->detach();
    }
    void show(const platform::NodePtr& dialog, int level) override {
        if (RankDialog* strip = RankDialog::instance()) strip->show(dialog, level);
    }
    void moveOut() override {
        if (RankDialog* strip = RankDialog::instance()) strip->MoveOut();
    }
};

}  // namespace

void SocialSeams::install() {
    LevelServices::installSocial({&Social::getPlayerFacebookId, &UpdateMaskScore::putUpdateScore});
    RankStripHost::install(std::make_shared<RankDialogHost>());
}
