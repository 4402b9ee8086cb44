/*
 * Adds two slowly turning burst images to the preview expired dialog; the rest comes from the base
 * class.
 */
#include "features/unlocks/PreviewExpiredDialogMVL.h"

#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PreviewExpiredDialogMVL, PreviewExpiredDialog);

void PreviewExpiredDialogMVL::describe(Description<PreviewExpiredDialogMVL>& type)
{
    type.field("lockBurst1", &PreviewExpiredDialogMVL::lockBurst1)
        .field("lockBurst2", &PreviewExpiredDialogMVL::lockBurst2);
}

void PreviewExpiredDialogMVL::update()
{
    constexpr float degreesPerSecond = 5;
    // The base update handles the back button, so it must still be called from here.
    PreviewExpiredDialog::update();
    lockBurst1->rotate({0, 0, degreesPerSecond * Time::delta()});
    lockBurst2->rotate({0, 0, -degreesPerSecond * Time::delta()});
}

} // namespace casino
