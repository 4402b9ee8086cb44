/*
 * Changes the material, box, largest font size and line spacing of the rich text on its object,
 * then forces the text to update. An object without a rich text is left alone.
 */
#include "ui/layout/small/SmallDeviceSdfTextAdjuster.h"

#include "platform/render/Material.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceSdfTextAdjuster, SmallDeviceAdapter);

void SmallDeviceSdfTextAdjuster::describe(Description<SmallDeviceSdfTextAdjuster>& type)
{
    type.field("alternateMaterial", &SmallDeviceSdfTextAdjuster::alternateMaterial)
        .field("newMaxHeight", &SmallDeviceSdfTextAdjuster::newMaxHeight)
        .field("newMaxWidth", &SmallDeviceSdfTextAdjuster::newMaxWidth)
        .field("newMaxFontSize", &SmallDeviceSdfTextAdjuster::newMaxFontSize)
        .field("newLineSpacing", &SmallDeviceSdfTextAdjuster::newLineSpacing);
}

void SmallDeviceSdfTextAdjuster::adapt()
{
    const auto text = component<RichText>();
    if (!text)
        return;
    if (alternateMaterial)
        text->setSharedMaterial(alternateMaterial);
    if (newMaxHeight > 0)
        text->boxSize.y = newMaxHeight;
    if (newMaxWidth > 0)
        text->boxSize.x = newMaxWidth;
    if (newMaxFontSize > 0)
        text->maxFontSize = newMaxFontSize;
    // A newLineSpacing left at its default overwrites the text's own spacing with 0.
    text->lineSpacing = newLineSpacing;
    // The box, font size and spacing are written as plain members, so the update has to follow the
    // last of them.
    text->forceUpdate();
}

} // namespace casino
