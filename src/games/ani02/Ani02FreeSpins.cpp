/*
 * Stages the stampede of each free spin through Ani02::doRhinoWilds and holds back the usual
 * handling of a stop until that routine calls its continuation. The spin's mutations are taken
 * first, because the routine chooses from them whether there is anything to stage.
 */
#include "games/ani02/Ani02FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Ani02FreeSpins, FreeSpinGame);

void Ani02FreeSpins::describe(Description<Ani02FreeSpins>& type)
{
    type.field("rhinoInfo", &Ani02FreeSpins::rhinoInfo)
        .field("objectsToShake", &Ani02FreeSpins::objectsToShake)
        .field("birdAnimation", &Ani02FreeSpins::birdAnimation);
}

void Ani02FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
    Audio::play(FREESPIN_INTRO_VO);
}

void Ani02FreeSpins::reelsStoppedCallback()
{
    TriggerWildFlights::takeThisSpinsMutations(this);
    // The lambda finishes the stop. Calling the base method here as well would end the spin twice.
    StartCoroutine(
        Ani02::doRhinoWilds(this, rhinoInfo, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}, objectsToShake));
}

void Ani02FreeSpins::gameEnded()
{
    if (birdAnimation)
        birdAnimation->setActive(false);
    FreeSpinGame::gameEnded();
}

} // namespace casino
