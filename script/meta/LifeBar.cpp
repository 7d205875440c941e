#include "script/meta/LifeBar.h"

#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "script/shell/DataHelper.h"

#include <algorithm>
#include <string>

namespace {

void showText(const platform::NodePtr& label, const std::string& text)
{
    if (auto* font = dynamic_cast<StrokeTTFFont*>(label.get()))
        font->setString(text);
}

}  // namespace

std::unique_ptr<LifeBar> LifeBar::create()
{
    auto bar = std::make_unique<LifeBar>();
    bar->countLabel_ = ObjectCreator::instance().getObjectByName("MapLifeCountLabel");
    bar->statusLabel_ = ObjectCreator::instance().getObjectByName("MapLifeStatusLabel");
    return bar;
}

int LifeBar::getLifeCount() const { return DataHelper::getLifeCount(); }

void LifeBar::changeLife(int change)
{
    DataHelper::setLifeCount(std::clamp(getLifeCount() + change, 0, MAX_LIFE_COUNT));
    DataHelper::flush();
    resetLifeCountLabel();
}

void LifeBar::resetLifeCountLabel()
{
    const int lives = getLifeCount();
    showText(countLabel_, std::to_string(lives));
    showText(statusLabel_, lives >= MAX_LIFE_COUNT ? "FULL" : "");
}
