/*
 * Passes a pick object's start and its click on to the wheel in parentToRegisterTo, which must be
 * set before the object starts.
 */
#include "games/wow04/WorldOfWheelsChoice.h"

#include "games/wow04/Wow04BonusWheel.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WorldOfWheelsChoice, RuxoCoroutineBehaviour);

void WorldOfWheelsChoice::describe(Description<WorldOfWheelsChoice>& type)
{
    type.method("OnClick", &WorldOfWheelsChoice::OnClick)
        .field("parentToRegisterTo", &WorldOfWheelsChoice::parentToRegisterTo)
        .field("index", &WorldOfWheelsChoice::index);
}

void WorldOfWheelsChoice::OnClick()
{
    parentToRegisterTo->clickBonusButton(sceneObject());
}

void WorldOfWheelsChoice::onStart()
{
    // The wheel can only clear and hide the choices it has been told of here.
    parentToRegisterTo->registerPick(sceneObject());
}

} // namespace casino
