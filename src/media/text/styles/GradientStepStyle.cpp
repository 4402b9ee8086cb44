/*
 * Registers a component that holds gradient steps and describes them as a field, so that templates
 * can fill them in.
 */
#include "media/text/styles/GradientStepStyle.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(GradientStepStyle, RuxoCoroutineBehaviour);

void GradientStepStyle::describe(Description<GradientStepStyle>& type)
{
    type.field("gradientSteps", &GradientStepStyle::gradientSteps);
}

} // namespace casino
