/*
 * Adds this edition's two buttons to the generic message: it places them and turns them amber
 * where the record asks for it.
 */
#include "features/promotions/motd/MOTDDialogJXT.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(MOTDDialogJXT, MOTDDialog);

void MOTDDialogJXT::describe(Description<MOTDDialogJXT>& type)
{
    type.field("option1Button", &MOTDDialogJXT::option1Button)
        .field("option2Button", &MOTDDialogJXT::option2Button)
        .field("buttonBG1", &MOTDDialogJXT::buttonBG1)
        .field("buttonBG2", &MOTDDialogJXT::buttonBG2);
}

void MOTDDialogJXT::init()
{
    // The base must run first, since it loads the record and checks the labels that arrangeButtons
    // uses. Missing buttons also set didInitFail, which closes the dialog after its fade-in.
    MOTDDialog::init();
    if (didInitFail || !require(option1Button && option2Button, "MotD buttons are null."))
        return;
    arrangeButtons(option1Button, option2Button);
    if (hasAppearance("amberOptionOne"))
        buttonBG1->setSpriteName(AMBER_BUTTON_SPRITE_NAME);
    if (hasAppearance("amberOptionTwo"))
        buttonBG2->setSpriteName(AMBER_BUTTON_SPRITE_NAME);
}

} // namespace casino
