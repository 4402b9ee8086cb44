/*
 * Remembers which listed item was tapped and, once the game ends, plays the animation list that
 * this item holds for the group id of the last pick. The click stores an index into
 * pickItemAnimationBehaviorList and the round end reads it back, so a click on a listed item has
 * to come first. The round end itself is held back by needsToExecuteOnRoundEnd while the index is
 * still -1.
 */
#include "bonus/modular/modules/PickGamePortalPlayGameTypeAnimationForSelectedButtonOnRoundEndModule.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

using PortalItemModule = PickGamePortalPlayGameTypeAnimationForSelectedButtonOnRoundEndModule;

REGISTER_COMPONENT(PickGamePortalPlayGameTypeAnimationForSelectedButtonOnRoundEndModule, PickingGameModule);

void PortalItemModule::PickItemAnimationInformation::describe(Description<PickItemAnimationInformation>& type)
{
    using I = PickItemAnimationInformation;
    type.field("pickItem", &I::pickItem)
        .field("freespinsAnimationInformation", &I::freespinsAnimationInformation)
        .field("pickingAnimationInformation", &I::pickingAnimationInformation)
        .field("creditsAnimationInformation", &I::creditsAnimationInformation);
}

void PortalItemModule::describe(Description<PortalItemModule>& type)
{
    type.field("pickItemAnimationBehaviorList", &PortalItemModule::pickItemAnimationBehaviorList)
        .field("pickedItemIndex", &PortalItemModule::pickedItemIndex);
}

Routine PortalItemModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // The first entry for the item wins. With entries for A, B and C, a tap on B stores 1; an item
    // without an entry leaves the index as it was.
    for (int i = 0; i < pickItemAnimationBehaviorList.count(); ++i) {
        if (pickItemAnimationBehaviorList[i].pickItem == pickItem) {
            pickedItemIndex = i;
            break;
        }
    }
    co_return;
}

Routine PortalItemModule::executeOnRoundEnd(bool isEndOfGame)
{
    // The outcome list is tested before its last element is asked for, so a missing parent or an
    // empty list ends in the error below.
    const bool hasPick = pickingVariantParent && !pickingVariantParent->getPickOutcomeList().empty();
    const Shared<ModularChallengeGameOutcomeEntry> selected =
        hasPick ? pickingVariantParent->getLastPickOutcome() : nullptr;
    if (!selected) {
        logError("PickGamePortalPlayGameTypeAnimationForSelectedButtonOnRoundEndModule.executeOnRoundEnd() - Couldn't "
                 "find a selected item!");
        co_return;
    }
    const std::string groupId = selected->groupId();
    // Relies on needsToExecuteOnRoundEnd having refused an index of -1, as there is no range check
    // here.
    const PickItemAnimationInformation& item = pickItemAnimationBehaviorList[pickedItemIndex];
    // Stays null only for a group id outside the three below. That keeps an unknown id, which is
    // logged, apart from a known one whose list is empty, which ends quietly.
    const AnimationListController::AnimationInformationList* list = nullptr;
    if (groupId == "freespins")
        list = &item.freespinsAnimationInformation;
    else if (groupId == "picking")
        list = &item.pickingAnimationInformation;
    else if (groupId == "credits_bonus")
        list = &item.creditsAnimationInformation;
    if (!list) {
        logError("PickGamePortalPlayGameTypeAnimationForSelectedButtonOnRoundEndModule.executeOnRoundEnd() - "
                 "Unhandled groupId! groupId = "
            + groupId);
        co_return;
    }
    if (list->Count() > 0)
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(*list));
}

} // namespace casino
