/*
 * Gives the bonus transitions their shared helpers for holding free spins through the engine's
 * effect flag, switching lists of objects and finding a background's wings; each passes over
 * references that are not set.
 */
#include "bonus/transitions/BonusGameTransitionBaseNonModule.h"

#include "platform/templates/Description.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/ReelGameWings.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

REGISTER_COMPONENT(BonusGameTransitionBaseNonModule, RuxoCoroutineBehaviour);

// The flag is set, not counted, so one release ends however many holds came before it.
void BonusGameTransitionBaseNonModule::holdFreeSpins(bool isHeld)
{
    if (const Held<FreeSpinGame> game = FreeSpinGame::instance(); game && game->engine)
        game->engine->effectInProgress = isHeld;
}

void BonusGameTransitionBaseNonModule::setAllActive(const List<Ref<SceneObject>>& objects, bool isActive)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->setActive(isActive);
    }
}

Ref<SceneObject> BonusGameTransitionBaseNonModule::wingsOf(const Ref<ReelGameBackground>& background)
{
    return background && background->wings ? background->wings->sceneObject() : nullptr;
}

} // namespace casino
