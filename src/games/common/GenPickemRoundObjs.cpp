/*
 * Registers the component and describes its object list by name; GenWheelPickemBase takes a
 * round's items from that list.
 */
#include "games/common/GenPickemRoundObjs.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(GenPickemRoundObjs, RuxoCoroutineBehaviour);

void GenPickemRoundObjs::describe(Description<GenPickemRoundObjs>& type)
{
    type.field("roundObjects", &GenPickemRoundObjs::roundObjects);
}

} // namespace casino
