/*
 * Registers the component that ties a pick item to a round variant, and describes the one
 * reference that the linked-rounds module reads on a click.
 */
#include "bonus/modular/modules/picks/PickingGameLinkedRoundVariantPickItem.h"

#include "bonus/modular/ModularChallengeGameVariant.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameLinkedRoundVariantPickItem, PickingGameBasePickItemAccessor);

void PickingGameLinkedRoundVariantPickItem::describe(Description<PickingGameLinkedRoundVariantPickItem>& type)
{
    type.field("_linkedRound", &PickingGameLinkedRoundVariantPickItem::_linkedRound);
}

} // namespace casino
