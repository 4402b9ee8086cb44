/*
 * Chooses one of four animation lists by the group id of the last pick and waits while it plays as
 * the round closes. The id comes from the variant's last outcome, so a pick must have been made
 * before this runs. A missing outcome or an unknown id is logged and ends the routine with no
 * animation.
 */
#include "bonus/modular/modules/PickingGamePortalAnimateOnRoundEndModule.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGamePortalAnimateOnRoundEndModule, PickingGameModule);

void PickingGamePortalAnimateOnRoundEndModule::describe(Description<PickingGamePortalAnimateOnRoundEndModule>& type)
{
    using M = PickingGamePortalAnimateOnRoundEndModule;
    type.field("freespinsAnimationInformation", &M::freespinsAnimationInformation)
        .field("pickingAnimationInformation", &M::pickingAnimationInformation)
        .field("creditsAnimationInformation", &M::creditsAnimationInformation)
        .field("generalAnimationInformation", &M::generalAnimationInformation);
}

Routine PickingGamePortalAnimateOnRoundEndModule::executeOnRoundEnd(bool isEndOfGame)
{
    const Shared<ModularChallengeGameOutcomeEntry> selected = pickingVariantParent->getLastPickOutcome();
    if (!selected) {
        logError("PickingGamePortalAnimateOnRoundEndModule.executeOnRoundEnd() - Couldn't get a valid selected item "
                 "using getLastPickOutcome()!");
        co_return;
    }
    const std::string groupId = selected->groupId();
    // Stays null for an id that no branch matches. That keeps an unknown kind, which is logged and
    // plays nothing, apart from a known kind with an empty list, which falls back to the general
    // one.
    const AnimationListController::AnimationInformationList* chosen = nullptr;
    if (groupId == "freespins")
        chosen = &freespinsAnimationInformation;
    else if (groupId == "picking")
        chosen = &pickingAnimationInformation;
    else if (groupId == "credits_bonus")
        chosen = &creditsAnimationInformation;
    if (!chosen) {
        logError("PickingGamePortalAnimateOnRoundEndModule.executeOnRoundEnd() - Unhandled groupId! selected.groupId = "
            + groupId);
        co_return;
    }
    const AnimationListController::AnimationInformationList& list =
        chosen->Count() > 0 ? *chosen : generalAnimationInformation;
    // For a "picking" pick with an empty list and two general entries, the two general ones play;
    // if both lists are empty, nothing is started.
    if (list.Count() > 0)
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(list));
}

} // namespace casino
