#include "script/features/EndCartoon.h"

#include "engine/CommonTime.h"

void EndCartoon::playComplete(std::function<void()> then)
{
    cartoonAnimation = "cartoonComplete";
    Common::delayExecute(std::move(then), 0.3);
}

void EndCartoon::playFail(std::function<void()> then)
{
    Common::delayExecute(std::move(then), 0.3);
}
