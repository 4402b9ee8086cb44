/*
 * Holds a reference to a gradient style and to a rich text, which it looks for on its own object
 * if none was set.
 */
#include "media/text/styles/SdfTextStyler.h"

#include "media/text/styles/GradientStepStyle.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(SdfTextStyler, RuxoCoroutineBehaviour);

void SdfTextStyler::describe(Description<SdfTextStyler>& type)
{
    type.field("style", &SdfTextStyler::style).field("label", &SdfTextStyler::label);
}

void SdfTextStyler::updateStyle(const Ref<GradientStepStyle>& newStyle)
{
    // A null style is ignored, so the current one cannot be cleared this way.
    if (newStyle)
        style = newStyle;
}

void SdfTextStyler::onCreate()
{
    if (!label)
        label = component<RichText>();
}

} // namespace casino
