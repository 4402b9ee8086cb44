/*
 * Passes alpha, clamped to the range 0 to 1, to the labels whenever its value changes.
 */
#include "media/text/effects/SdfTextFader.h"

#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(SdfTextFader, Component);

void SdfTextFader::describe(Description<SdfTextFader>& type)
{
    type.field("alpha", &SdfTextFader::alpha).field("labels", &SdfTextFader::labels);
}

void SdfTextFader::setAlpha()
{
    for (const Ref<RichText>& label : labels)
        label->setAlpha(clamp01(alpha));
    // Kept unclamped to match update's test; otherwise an alpha of 1.5 would look changed every
    // frame.
    lastAlpha = alpha;
}

void SdfTextFader::update()
{
    if (alpha != lastAlpha)
        setAlpha();
}

} // namespace casino
