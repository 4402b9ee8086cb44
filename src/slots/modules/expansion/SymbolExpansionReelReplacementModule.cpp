/*
 * Finds the "symbol_expansion_reel_replacement" mutation after the reels stop and turns its reels
 * wild in list order, with a pause after each. The callback starts expandReelFromMutation, whose
 * default is expandEachReel, and that runs expandReelAt for each reel. Both virtual steps can be
 * replaced by a subclass. The callback then waits on the shared counter changing, so it ends only
 * when the symbol changes have played.
 */
#include "slots/modules/expansion/SymbolExpansionReelReplacementModule.h"

#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(SymbolExpansionReelReplacementModule, SlotModule);

namespace {
constexpr int LAUNCH_REEL = 4;
} // namespace

void SymbolExpansionReelReplacementModule::describe(Description<SymbolExpansionReelReplacementModule>& type)
{
    type.field("POST_REEL_EXPAND_DELAY", &SymbolExpansionReelReplacementModule::POST_REEL_EXPAND_DELAY);
}

bool SymbolExpansionReelReplacementModule::hasMutationManager() const
{
    if (reelGame->mutationManager)
        return true;
    logError("Mutation manager not properly set up.");
    return false;
}

Shared<StandardMutation> SymbolExpansionReelReplacementModule::findMutation() const
{
    // The first entry of the type decides, and the result is null if it is not a StandardMutation.
    // The manager must exist, so callers test hasMutationManager first.
    for (const auto& entry : reelGame->mutationManager->mutations) {
        if (entry->type == MUTATION_TYPE)
            return entry.as<StandardMutation>();
    }
    return nullptr;
}

bool SymbolExpansionReelReplacementModule::needsToExecuteOnReelsStoppedCallback()
{
    // The order matters: findMutation reads the manager without testing it.
    return hasMutationManager() && findMutation();
}

Routine SymbolExpansionReelReplacementModule::executeOnReelsStoppedCallback()
{
    const Shared<StandardMutation> mutation = findMutation();
    if (!mutation) {
        logError("No symbol_expansion_reel_replacement type found for module");
        co_return;
    }
    co_yield StartCoroutine(expandReelFromMutation(mutation));
    // The wins go by the new names, which a symbol takes only when its change has played.
    while (*changing > 0)
        co_yield nextFrame;
}

Routine SymbolExpansionReelReplacementModule::expandReelFromMutation(Shared<StandardMutation> mutation)
{
    // Hands back the base routine itself, so an override can run expandEachReel and add its own
    // steps around it.
    return expandEachReel(std::move(mutation));
}

Routine SymbolExpansionReelReplacementModule::expandEachReel(Shared<StandardMutation> mutation)
{
    if (!mutation) {
        logError("No mutations sent to expand reel with.");
        co_return;
    }
    // Worked out before the first reel turns, so expandReelAt can compare its reel with it. Reel 4
    // is passed over: the list 1, 2, 4 gives 2, and a list with only 4 leaves -1. The value holds
    // only while the list is being played.
    lastReel = -1;
    for (const int reel : mutation->reels) {
        if (reel != LAUNCH_REEL)
            lastReel = reel;
    }
    const List<int> reels = mutation->reels;
    for (const int reel : reels) {
        // The base expandReelAt only starts the changes and returns, so the pause below is what
        // spaces the reels. With a short delay, the changes of neighbouring reels overlap.
        co_yield StartCoroutine(expandReelAt(reel));
        co_yield RuxoWaitForSeconds(POST_REEL_EXPAND_DELAY);
    }
    lastReel = -1;
}

Routine SymbolExpansionReelReplacementModule::expandReelAt(int reelID)
{
    turnReelWild(reelID);
    co_return;
}

void SymbolExpansionReelReplacementModule::turnReelWild(int reelID)
{
    ReelHelpers::mutateVisibleSymbols(reelGame, reelID, "WD", changing);
}

} // namespace casino
