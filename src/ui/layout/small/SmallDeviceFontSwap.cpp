/*
 * Hands the object's label styler another style, overrides the label's box and line spacing where
 * new values are given, and then has the styler update. Without an alternate style nothing
 * changes, not even the box.
 */
#include "ui/layout/small/SmallDeviceFontSwap.h"

#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceFontSwap, SmallDeviceAdapter);

void SmallDeviceFontSwap::describe(Description<SmallDeviceFontSwap>& type)
{
    type.field("alternateFontStyle", &SmallDeviceFontSwap::alternateFontStyle)
        .field("newMaxHeight", &SmallDeviceFontSwap::newMaxHeight)
        .field("newMaxWidth", &SmallDeviceFontSwap::newMaxWidth)
        .field("newLineSpacing", &SmallDeviceFontSwap::newLineSpacing);
}

void SmallDeviceFontSwap::adapt()
{
    if (!alternateFontStyle)
        return;
    const auto styler = component<UILabelStyler>();
    styler->style = alternateFontStyle;

    // The label on this object is used only when the styler names none.
    const Ref<Label> label = styler->label ? styler->label : component<Label>();
    if (newMaxHeight > 0)
        label->lineHeight = newMaxHeight;
    if (newMaxWidth > 0)
        label->lineWidth = newMaxWidth;
    // Only 0 means unchanged here, so a negative spacing can be set.
    if (newLineSpacing != 0)
        label->lineSpacing = newLineSpacing;
    styler->updateStyle();
}

} // namespace casino
