/*
 * Opens and closes the help panel through a LevelDialog and adds its sounds. The button calls
 * close(), which plays the closing sound and then hides; hide() by itself is silent.
 */
#include "script/features/Instruction.h"

#include "script/features/FeatureLayout.h"

#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

Instruction::Instruction(platform::NodePtr screen)
    : dialog_(FeatureLayout::node("instruction"), std::move(screen)), close_(FeatureLayout::button("instructionClose"))
{
    dialog_.node().setVisible(false);
    close_->setClickupCallback([this](const std::any&, float, float) { close(); });
}

void Instruction::show()
{
    // Checked before the sound, so a repeated show stays silent.
    if (dialog_.isShow())
        return;
    Helper::playEffect(SOUND_PANEL_IN);
    dialog_.open(SHOW_DELAY);
}

void Instruction::hide()
{
    dialog_.close();
}

void Instruction::close()
{
    Helper::playEffect(SOUND_PANEL_OUT);
    hide();
}
