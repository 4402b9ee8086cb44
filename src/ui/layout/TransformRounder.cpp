/*
 * Registers the component and describes its precision as a field for templates; the class does no
 * rounding itself.
 */
#include "ui/layout/TransformRounder.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(TransformRounder, RuxoCoroutineBehaviour);

void TransformRounder::describe(Description<TransformRounder>& type)
{
    type.field("scaleRoundingPrecision", &TransformRounder::scaleRoundingPrecision);
}

} // namespace casino
