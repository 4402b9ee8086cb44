/*
 * Registers the overlay's component and binds its label by name, so that a template can fill it
 * in.
 */
#include "store/mysterygift/bigslice/BigSliceWedge.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(BigSliceWedge, RuxoCoroutineBehaviour);

void BigSliceWedge::describe(Description<BigSliceWedge>& type)
{
    type.field("label", &BigSliceWedge::label);
}

} // namespace casino
