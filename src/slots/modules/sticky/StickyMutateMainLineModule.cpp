/*
 * Remembers the latest first mutation that carried reveals and writes its trigger symbol names
 * onto the reels from the bottom row up. A stop that brings new reveals stores them and writes at
 * once only if mutateOnFirstStop is set.
 */
#include "slots/modules/sticky/StickyMutateMainLineModule.h"

#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationBase.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(StickyMutateMainLineModule, SlotModule);

void StickyMutateMainLineModule::describe(Description<StickyMutateMainLineModule>& type)
{
    type.field("mutateOnFirstStop", &StickyMutateMainLineModule::mutateOnFirstStop);
}

Routine StickyMutateMainLineModule::executeOnReelsStoppedCallback()
{
    // Turns true when the first mutation has no reveals or is not a StandardMutation. A stop
    // without mutations leaves it false, so the kept symbols are then written only under
    // mutateOnFirstStop.
    bool isWriting = false;
    if (reelGame->mutationManager && !reelGame->mutationManager->mutations.empty()) {
        mutations = reelGame->mutationManager->mutations[0].as<StandardMutation>();
        // A newer trigger replaces the one kept.
        if (mutations && !mutations->reveals.empty())
            stickyMutation = mutations;
        else
            isWriting = true;
    }
    if (stickyMutation && (isWriting || mutateOnFirstStop))
        co_yield StartCoroutine(mutateMainLine());
}

Routine StickyMutateMainLineModule::mutateMainLine()
{
    // A cell that already shows its symbol is left as it is.
    ReelHelpers::writeNamesFromBottom(reelGame, stickyMutation->triggerSymbolNames, true);
    co_yield nextFrame;
}

} // namespace casino
