/*
 * Writes the number of awarded picks on a pick item, formatting it once so that the normal and
 * grey labels carry the same text.
 */
#include "bonus/modular/modules/picks/PickingGameIncreasePicksPickItem.h"

#include "media/text/LabelWrapperComponent.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameIncreasePicksPickItem, PickingGameBasePickItemAccessor);

void PickingGameIncreasePicksPickItem::describe(Description<PickingGameIncreasePicksPickItem>& type)
{
    type.field("increaseLabel", &PickingGameIncreasePicksPickItem::increaseLabel)
        .field("grayIncreaseLabel", &PickingGameIncreasePicksPickItem::grayIncreaseLabel)
        .field("labelFormatString", &PickingGameIncreasePicksPickItem::labelFormatString);
}

// The main label must be set, as it is used without a check; the grey one may be left out.
void PickingGameIncreasePicksPickItem::setPicksAwarded(int quantity)
{
    const std::string text = formatPicksLabel(quantity);
    increaseLabel->setText(text);
    if (grayIncreaseLabel)
        grayIncreaseLabel->setText(text);
}

// The quantity replaces {0}, so 3 with the default format gives "+3 Picks".
std::string PickingGameIncreasePicksPickItem::formatPicksLabel(int quantity) const
{
    return formatText(labelFormatString, quantity);
}

} // namespace casino
