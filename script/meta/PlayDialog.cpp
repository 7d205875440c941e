#include "script/meta/PlayDialog.h"

#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/MapScene.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"

std::unique_ptr<PlayDialog> PlayDialog::create() { return std::make_unique<PlayDialog>(); }

void PlayDialog::show(int level)
{
    if (BuyCoinDialog::isShow() || BuyLifeDialog::isShow())
        return;
    if (auto scene = MapScene::instance())
        scene->level = level;
    LoadingScene::setLoadingCallback([level] { Helper::enterGameScene(level); });
    Helper::enterLoadingScene();
}
