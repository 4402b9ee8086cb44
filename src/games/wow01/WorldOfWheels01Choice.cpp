/*
 * Passes a click on a pick object to its wheel, handing over its own scene object, from which the
 * wheel looks this component up again to read index.
 */
#include "games/wow01/WorldOfWheels01Choice.h"

#include "games/wow01/Wow01BonusWheel.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WorldOfWheels01Choice, RuxoCoroutineBehaviour);

void WorldOfWheels01Choice::describe(Description<WorldOfWheels01Choice>& type)
{
    type.method("OnClick", &WorldOfWheels01Choice::OnClick)
        .field("parentToSendClickEventsTo", &WorldOfWheels01Choice::parentToSendClickEventsTo)
        .field("index", &WorldOfWheels01Choice::index);
}

void WorldOfWheels01Choice::OnClick()
{
    parentToSendClickEventsTo->clickBonusButton(sceneObject());
}

} // namespace casino
