/*
 * Adds a stored count of showings to the notification prompt, raised both by init and by each
 * later show.
 */
#include "dialogs/prompts/SoftPromptDialogJXT.h"

#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SoftPromptDialogJXT, SoftPromptDialog);

void SoftPromptDialogJXT::init()
{
    SoftPromptDialog::init();
    countShowing();
}

void SoftPromptDialogJXT::show()
{
    countShowing();
    SoftPromptDialog::show();
}

void SoftPromptDialogJXT::countShowing()
{
    constexpr const char* key = "soft_prompt_seen_count";
    Settings::setInt(key, Settings::getInt(key) + 1);
    // Saved at once, so the count does not depend on a later save.
    Settings::save();
}

} // namespace casino
