/*
 * Plays free spins in which a spin with wild mutations gets a bomber strike before the base class
 * handles the stopped reels. The spin's mutations are taken first, and their presence decides
 * between the two paths. Apart from the spins, update() steps the ambient plane with this class's
 * own animator and state name.
 */
#include "games/farrowyn01/Farrowyn01FreeSpins.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"

namespace casino {

REGISTER_COMPONENT(Farrowyn01FreeSpins, FreeSpinGame);

void Farrowyn01FreeSpins::describe(Description<Farrowyn01FreeSpins>& type)
{
    type.field("ambientAirplaneAnimator", &Farrowyn01FreeSpins::ambientAirplaneAnimator)
        .field("twBomberFlyOverAnimator", &Farrowyn01FreeSpins::twBomberFlyOverAnimator)
        .field("bombDropTemplate", &Farrowyn01FreeSpins::bombDropTemplate);
}

void Farrowyn01FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void Farrowyn01FreeSpins::onDestroy()
{
    FreeSpinGame::onDestroy();
    Farrowyn01::unparentBombAnimations();
}

void Farrowyn01FreeSpins::update()
{
    ambientPlane.step(ambientAirplaneAnimator, AMBIENT_AIRPLANE_ANIM_STATE_1);
    FreeSpinGame::update();
}

void Farrowyn01FreeSpins::setRandomAmbientPlaneTime()
{
    ambientPlane.ambientPlaneAnimTimer =
        Random::range(Farrowyn01::MIN_AMBIENT_AIRPLANE_ANIM_TIME, Farrowyn01::MAX_AMBIENT_AIRPLANE_ANIM_TIME);
}

void Farrowyn01FreeSpins::reelsStoppedCallback()
{
    TriggerWildFlights::takeThisSpinsMutations(this);
    if (!TriggerWildFlights::hasMutations(this)) {
        FreeSpinGame::reelsStoppedCallback();
        return;
    }
    // The base class's handling goes in as a callback, so the spin moves on when the strike
    // routine calls it. Calling it here as well would handle the same stop twice.
    StartCoroutine(Farrowyn01::doBomberStrikeWilds(
        this, {this, [this] { FreeSpinGame::reelsStoppedCallback(); }}, twBomberFlyOverAnimator, bombDropTemplate));
}

} // namespace casino
