#include "bonus/picking/configurable/PickingRoundGO.h"

#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/configurable/GenericPickemGame.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingRoundGO, RuxoCoroutineBehaviour);

void PickingRoundGO::describe(Description<PickingRoundGO>& type)
{
    type.field("pickingRound", &PickingRoundGO::pickingRound);
}

Routine PickingRoundGO::pickemButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_yield nextFrame;
}

} // namespace casino
