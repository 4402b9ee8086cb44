/*
 * Writes a multiplier to a pick item's normal and grey labels, so that the item reads the same
 * whichever face is shown.
 */
#include "bonus/modular/modules/picks/PickingGameMultiplierPickItem.h"

#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMultiplierPickItem, PickingGameBasePickItemAccessor);

void PickingGameMultiplierPickItem::describe(Description<PickingGameMultiplierPickItem>& type)
{
    type.field("multiplierLabel", &PickingGameMultiplierPickItem::multiplierLabel)
        .field("grayMultiplierLabel", &PickingGameMultiplierPickItem::grayMultiplierLabel);
}

// The text is built once, 5 giving "5X". Either label may be missing, and the other is still
// written.
void PickingGameMultiplierPickItem::setMultiplierLabel(int64_t multiplier)
{
    const std::string text = Localize::text("{0}X", multiplier);
    for (const Ref<LabelWrapperComponent>& label : {multiplierLabel, grayMultiplierLabel}) {
        if (label)
            label->setText(text);
    }
}

} // namespace casino
