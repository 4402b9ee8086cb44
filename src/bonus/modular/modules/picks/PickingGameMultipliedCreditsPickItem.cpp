/*
 * Shows a multiplier on a pick item and then plays the animations that go with it, as a coroutine
 * the caller can wait on.
 */
#include "bonus/modular/modules/picks/PickingGameMultipliedCreditsPickItem.h"

#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMultipliedCreditsPickItem, PickingGameBasePickItemAccessor);

void PickingGameMultipliedCreditsPickItem::describe(Description<PickingGameMultipliedCreditsPickItem>& type)
{
    type.field("multiplierLabel", &PickingGameMultipliedCreditsPickItem::multiplierLabel)
        .field("creditMultiplyAnimations", &PickingGameMultipliedCreditsPickItem::creditMultiplyAnimations);
}

// The text is set before the animations start, so they play with the right number: 3 is written as
// "3X". Without a label the animations still play, and the routine ends when their list does.
Routine PickingGameMultipliedCreditsPickItem::playMultipliedEffects(int multiplierValue)
{
    if (multiplierLabel)
        multiplierLabel->setText(Localize::text("{0}X", multiplierValue));
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(creditMultiplyAnimations));
}

} // namespace casino
