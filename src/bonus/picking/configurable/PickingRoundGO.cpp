/*
 * Gives round components their shared base: the described settings, a default pick routine that
 * only waits a frame, and takePick, which subclasses call first when an item is pressed.
 */
#include "bonus/picking/configurable/PickingRoundGO.h"

#include "bonus/outcomes/CorePickData.h"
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

PickingRoundGO::TakenPick PickingRoundGO::takePick(const Ref<SceneObject>& pickButton, bool hidesGlows)
{
    const Ref<GenericPickemGameGO> game = genericPickemGame;
    // Input goes off before anything else. When both parts are found it stays off, and the caller
    // must switch it on again.
    game->inputEnabled = false;
    TakenPick taken{.item = game->getPickGameButtonAndRemoveIt(pickButton)};
    if (hidesGlows)
        game->showPickemGlows(false);
    taken.entry = game->getNextEntry();
    if (!taken.item || !taken.entry)
        game->inputEnabled = true;
    return taken;
}

} // namespace casino
