/*
 * Replaces the visible symbols of chosen reels with the symbol that a mutation names, and holds
 * the reels-stopped step until the changes have played. The queries search the mutation list as a
 * side effect: findMutation stores its match in featureMutation, which the callback then reads, so
 * a query has to run before the callback.
 */
#include "slots/modules/replacement/MultiReelReplacementModule.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(MultiReelReplacementModule, SlotModule);

namespace {
constexpr const char* GROUPED_TYPE = "multi_reel_advanced_replacement";
} // namespace

void MultiReelReplacementModule::describe(Description<MultiReelReplacementModule>& type)
{
    type.field("presentType", &MultiReelReplacementModule::presentType);
}

bool MultiReelReplacementModule::needsToExecutePreReelsStopSpinning()
{
    return findMutation() && presentType == PresentOrderEnum::DuringReelSpin;
}

Routine MultiReelReplacementModule::executeOnReelsStoppedCallback()
{
    if (!featureMutation) {
        logError("Trying to execute module on invalid data.");
        co_return;
    }
    // The wins, and a block that the replaced reels may grow into, go by the new names, which a symbol takes only
    // when its change has played.
    const Shared<int> changing = makeShared<int>(0);
    // The ungrouped types give one symbol for one list of reels; the grouped type pairs
    // mutatedReels[i] with mutatedSymbols[i].
    if (featureMutation->type != GROUPED_TYPE) {
        replaceReels(featureMutation->reels, featureMutation->symbol, changing);
    } else {
        // The shorter list decides: with three reel groups and two symbols, the third group is
        // left alone.
        const int groups = std::min(featureMutation->mutatedReels.count(), featureMutation->mutatedSymbols.count());
        for (int group = 0; group < groups; ++group)
            replaceReels(featureMutation->mutatedReels[group], featureMutation->mutatedSymbols[group], changing);
    }
    // If no symbol needed a change the counter is still 0 and the routine ends without waiting a
    // frame.
    while (*changing > 0)
        co_yield nextFrame;
}

bool MultiReelReplacementModule::findMutation()
{
    for (const auto& entry : reelGame->mutationManager->mutations) {
        const auto mutation = entry.as<StandardMutation>();
        if (!mutation)
            continue;
        // The first entry of a known type wins. Sorting makes the reels change in ascending order.
        if (mutation->type == "multi_reel_replacement" || mutation->type == "spotlight_reel_effect")
            std::ranges::sort(mutation->reels);
        else if (mutation->type != GROUPED_TYPE)
            continue;
        featureMutation = mutation;
        return true;
    }
    return false;
}

void MultiReelReplacementModule::replaceReels(
    const List<int>& reels, const std::string& symbolName, const Shared<int>& changing)
{
    for (const int reel : reels) {
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reel)) {
            if (symbol->name == symbolName)
                continue;
            // Counted before the change starts, so a callback that came at once would bring the
            // counter back to 0, not to -1.
            ++*changing;
            symbol->mutateTo(symbolName, [changing](Shared<SlotSymbol>) { --*changing; });
        }
    }
}

} // namespace casino
