/*
 * Writes a credit value on the label that fits how a pick button is shown: its reveal number when
 * picked, its gray number when left over.
 */
#include "bonus/portals/PortalWithLabelWrapperCredits.h"

#include "bonus/picking/PickGameButton.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/templates/Description.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(PortalWithLabelWrapperCredits, PickPortal);

void PortalWithLabelWrapperCredits::describe(Description<PortalWithLabelWrapperCredits>& type)
{
    type.field("pickemCreditsAreVertical", &PortalWithLabelWrapperCredits::pickemCreditsAreVertical);
}

void PortalWithLabelWrapperCredits::setCreditText(Ref<PickGameButton> button, bool isPick)
{
    const Ref<LabelWrapperComponent> label = isPick ? button->revealNumberWrapper : button->revealGrayNumberWrapper;
    // The text comes from the running base game, so without one, or without a label, the button
    // stays as it is.
    if (!label || !SlotBaseGame::instance())
        return;
    // The real prize on a credit outcome, else a made-up one.
    label->labelWrapper()->setText(SlotBaseGame::instance()->getCreditBonusValueText(pickemCreditsAreVertical));
}

} // namespace casino
