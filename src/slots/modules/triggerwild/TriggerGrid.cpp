/*
 * Pairs a grid of names with the visible symbols at the same cells, and picks the mutation that
 * carries such a grid. Nothing is kept between calls: each one reads the game's engine or mutation
 * manager as it is at that moment. A missing game, engine, manager or mutation gives an empty list
 * or null, which callers have to expect.
 */
#include "slots/modules/triggerwild/TriggerGrid.h"

#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

List<TriggerGrid::Target> TriggerGrid::targetsOf(const Ref<ReelGame>& reelGame, const List<List<std::string>>& grid)
{
    List<Target> targets;
    if (!reelGame || !reelGame->engine)
        return targets;
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    // Both loops stop at the shorter side, so a grid larger than the reels is cut off and columns
    // may differ in length. On two reels of three visible rows, {{"", "WD"}, {"WD"}} gives reel 0
    // row 1, then reel 1 row 0.
    for (int reel = 0; reel < grid.count() && reel < reels.count(); ++reel) {
        const List<Shared<SlotSymbol>> symbols = reels[reel]->visibleSymbolsBottomUp();
        for (int row = 0; row < grid[reel].count() && row < symbols.count(); ++row) {
            if (!grid[reel][row].empty())
                targets.push_back({reel, row, grid[reel][row], symbols[row]});
        }
    }
    return targets;
}

List<TriggerGrid::Target> TriggerGrid::targetsOf(
    const Ref<ReelGame>& reelGame, const Shared<StandardMutation>& mutation)
{
    return mutation ? targetsOf(reelGame, mutation->triggerSymbolNames) : List<Target>{};
}

Shared<StandardMutation> TriggerGrid::firstMutation(const Ref<ReelGame>& reelGame)
{
    if (!reelGame || !reelGame->mutationManager || reelGame->mutationManager->mutations.empty())
        return nullptr;
    return reelGame->mutationManager->mutations[0].as<StandardMutation>();
}

Shared<StandardMutation> TriggerGrid::firstTriggerWildMutation(const Ref<ReelGame>& reelGame)
{
    if (!reelGame || !reelGame->mutationManager)
        return nullptr;
    for (const Shared<MutationBase>& entry : reelGame->mutationManager->mutations) {
        if (const auto mutation = entry.as<StandardMutation>(); mutation && mutation->isTWmutation)
            return mutation;
    }
    return nullptr;
}

bool TriggerGrid::hasGrid(const Shared<StandardMutation>& mutation)
{
    if (!mutation)
        return false;
    int entries = 0;
    // Entries are summed over the columns and empty names count too, so two columns of one name
    // each are enough.
    for (const List<std::string>& column : mutation->triggerSymbolNames)
        entries += column.count();
    return entries > 1;
}

} // namespace casino
