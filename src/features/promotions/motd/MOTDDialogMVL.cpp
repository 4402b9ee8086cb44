/*
 * Adds this edition's two image buttons to the generic message, placing them and swapping their
 * sprites for amber ones where the record asks for it.
 */
#include "features/promotions/motd/MOTDDialogMVL.h"

#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(MOTDDialogMVL, MOTDDialog);

void MOTDDialogMVL::describe(Description<MOTDDialogMVL>& type)
{
    type.field("option1ImageButton", &MOTDDialogMVL::option1ImageButton)
        .field("option2ImageButton", &MOTDDialogMVL::option2ImageButton);
}

void MOTDDialogMVL::init()
{
    // The record and the labels used below are ready only once the base has succeeded.
    MOTDDialog::init();
    if (didInitFail || !require(option1ImageButton && option2ImageButton, "MotD buttons are null."))
        return;
    arrangeButtons(option1ImageButton->sceneObject(), option2ImageButton->sceneObject());
    if (hasAppearance("amberOptionOne"))
        makeAmber(option1ImageButton);
    if (hasAppearance("amberOptionTwo"))
        makeAmber(option2ImageButton);
}

// Normal and hover share one sprite. The names are set before updateImage so that the button
// redraws with the new ones.
void MOTDDialogMVL::makeAmber(const Ref<ImageButton>& button)
{
    button->normalSprite = AMBER_BUTTON_SPRITE_NAME;
    button->hoverSprite = AMBER_BUTTON_SPRITE_NAME;
    button->pressedSprite = AMBER_BUTTON_DOWN_SPRITE_NAME;
    button->updateImage();
}

} // namespace casino
