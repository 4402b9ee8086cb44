/*
 * Gives the notification prompt a localized main text; the base init runs first to place the
 * background, and the buttons and their counting stay those of SoftPromptDialog.
 */
#include "dialogs/prompts/SoftPromptDialogMVL.h"

#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(SoftPromptDialogMVL, SoftPromptDialog);

void SoftPromptDialogMVL::describe(Description<SoftPromptDialogMVL>& type)
{
    type.field("mainLabel", &SoftPromptDialogMVL::mainLabel);
}

void SoftPromptDialogMVL::init()
{
    SoftPromptDialog::init();
    mainLabel->setText(Localize::text("soft_prompt_gravenna"));
}

} // namespace casino
