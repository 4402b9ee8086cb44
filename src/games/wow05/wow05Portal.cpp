/*
 * Supplies the sounds, the hint and the transition for a choice of three bonuses and leaves the
 * choosing to BonusGameChoicePortal. Each run of pickMeCallback plays at most one hint, and
 * transitionToBonusGame lets the cloud play before it starts the chosen spins.
 */
#include "games/wow05/wow05Portal.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(wow05Portal, BonusGameChoicePortal);

namespace {

constexpr const char* PICKME_STATE = "pickme";
constexpr const char* TRANSITION_STATE = "play";

} // namespace

void wow05Portal::describe(Description<wow05Portal>& type)
{
    type.field("pickmeAnimators", &wow05Portal::pickmeAnimators);
}

void wow05Portal::init()
{
    // Set ahead of the base init called last, so that the base already finds these names and the
    // flight time.
    PORTAL_BONUS_LOOP = "PortalBgGGods";
    PORTAL_REVEAL = "RevealBonusGGods";
    PORTAL_CHOICE_1_REVEAL = "RevealZeusVO";
    PORTAL_CHOICE_2_REVEAL = "RevealMedusaVO";
    PORTAL_CHOICE_3_REVEAL = "RevealPoseidonVO";
    TRANSITION_SFX = "CloudTransitionGGods";
    FLY_TIME = 1.5f;
    BonusGameChoicePortal::init();
}

Routine wow05Portal::pickMeCallback()
{
    if (selectionComplete)
        co_return;
    // The upper bound stays at 1 when there are no hint objects, and hasIndex then drops an index
    // that has no animator.
    const int index = Random::range(0, std::max(1, pickMeObjects.count()));
    co_yield RuxoWaitForSeconds(PICK_ME_TIMING);
    // A hint already under way when the choice is made still plays once.
    if (pickmeAnimators.hasIndex(index) && pickmeAnimators[index])
        pickmeAnimators[index]->play(PICKME_STATE);
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_PICK_ME);
}

Routine wow05Portal::transitionToBonusGame(Shared<JSON> data)
{
    if (transitionObj) {
        transitionObj->setActive(true);
        if (const Ref<Animator> animator = transitionObj->component<Animator>())
            animator->play(TRANSITION_STATE);
    }
    Audio::play(TRANSITION_SFX);
    // The wait is the same without a transitionObj, so the spins start 1.5 seconds after the sound
    // either way.
    co_yield RuxoWaitForSeconds(FLY_TIME);

    startChosenFreeSpins(data, portalSummaryID);
}

} // namespace casino
