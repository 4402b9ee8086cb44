/*
 * Adds one bound picture field to the age gate, whose list, selection and answers it inherits
 * unchanged.
 */
#include "dialogs/age/AgeGateDialogMVL.h"

#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"

namespace casino {

REGISTER_COMPONENT(AgeGateDialogMVL, AgeGateDialog);

void AgeGateDialogMVL::describe(Description<AgeGateDialogMVL>& type)
{
    type.field("imageTexture", &AgeGateDialogMVL::imageTexture);
}

} // namespace casino
