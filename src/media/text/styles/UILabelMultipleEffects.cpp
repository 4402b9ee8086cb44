/*
 * Draws a label as its base class does, then applies a second effect to the resulting geometry.
 */
#include "media/text/styles/UILabelMultipleEffects.h"

#include "platform/templates/Description.h"
#include "platform/widgets/WidgetGeometry.h"

namespace casino {

REGISTER_COMPONENT(UILabelMultipleEffects, Label);

void UILabelMultipleEffects::describe(Description<UILabelMultipleEffects>& type)
{
    type.field("effectStyle2", &UILabelMultipleEffects::effectStyle2)
        .field("effectColor2", &UILabelMultipleEffects::effectColor2)
        .field("effectDistance2", &UILabelMultipleEffects::effectDistance2);
}

void UILabelMultipleEffects::fill(WidgetGeometry& geometry)
{
    // Counted before the label is filled in, so that the effect starts at this label's first
    // vertex and spares what the geometry already held.
    const int offset = geometry.vertices.count();
    Label::fill(geometry);
    applyEffect(geometry, offset, effectStyle2, effectDistance2, effectColor2);
}

} // namespace casino
