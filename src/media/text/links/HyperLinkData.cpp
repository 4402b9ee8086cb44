/*
 * Registers the component that carries a link's action, with that string as its described field.
 */
#include "media/text/links/HyperLinkData.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(HyperLinkData, RuxoCoroutineBehaviour);

void HyperLinkData::describe(Description<HyperLinkData>& type)
{
    type.field("action", &HyperLinkData::action);
}

} // namespace casino
