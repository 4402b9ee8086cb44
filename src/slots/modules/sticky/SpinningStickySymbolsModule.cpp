/*
 * Keeps a list of locked reel cells and turns the symbols set up on them into the cell's symbol.
 * When the reels stop, the cells of the current locking mutations join the list, and the next
 * outcome is then applied to it, dropping or renaming cells. During symbol setup, the test stores
 * the matching cell in currentCell and the execute step reads it back, so the two must run as a
 * pair for the same symbol.
 */
#include "slots/modules/sticky/SpinningStickySymbolsModule.h"

#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(SpinningStickySymbolsModule, SlotModule);

namespace {

List<Shared<StandardMutation>> lockingMutationsOf(const MutationManager& manager)
{
    List<Shared<StandardMutation>> found;
    for (const Shared<MutationBase>& mutation : manager.mutations) {
        if (const auto standard = mutation.as<StandardMutation>();
            standard && standard->type == SpinningStickySymbolsModule::MUTATION_TYPE)
            found.push_back(standard);
    }
    return found;
}

bool isSameCell(const StandardMutation::ReplacementCell& a, const StandardMutation::ReplacementCell& b)
{
    return a.reelIndex == b.reelIndex && a.symbolIndex == b.symbolIndex;
}

} // namespace

Routine SpinningStickySymbolsModule::executeOnReelsStoppedCallback()
{
    // The server names each cell once, as it locks.
    if (reelGame->mutationManager) {
        for (const Shared<StandardMutation>& mutation : lockingMutationsOf(*reelGame->mutationManager))
            replacementCells.append(mutation->replacementCells);
    }
    // Runs after the append, so that a cell locked by this very stop can already be freed or
    // renamed by the next outcome.
    lookAhead();
    co_return;
}

void SpinningStickySymbolsModule::lookAhead()
{
    MutationManager next(false);
    if (const Shared<SlotOutcome> outcome = reelGame->peekNextOutcome())
        next.setMutationsFromOutcome(outcome->getJsonObject(), false);
    for (const Shared<StandardMutation>& mutation : lockingMutationsOf(next)) {
        // Removals first, so that a cell both freed and changed is simply gone.
        for (const Cell& removed : mutation->removedReplacementCells) {
            const auto found =
                std::ranges::find_if(replacementCells, [&](const Cell& cell) { return isSameCell(cell, removed); });
            // Only the first entry for the cell goes, which is enough while the list holds a cell
            // once.
            if (found != replacementCells.end())
                replacementCells.erase(found);
        }
        for (const Cell& mutated : mutation->mutatedReplacementCells) {
            // Only cells already on the list change; a mutated cell that is not locked adds
            // nothing.
            for (Cell& cell : replacementCells) {
                if (isSameCell(cell, mutated))
                    cell.replaceSymbol = mutated.replaceSymbol;
            }
        }
    }
}

bool SpinningStickySymbolsModule::needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (const Cell& cell : replacementCells) {
        // The cell's reel and symbol index become one index into the reel array, since the reels
        // are independent. An index outside the array matches nothing.
        const int raw = reelGame->engine->getRawReelID(cell.reelIndex, cell.symbolIndex, 0, false);
        if (reels.hasIndex(raw) && reels[raw] == symbol->reel) {
            currentCell = cell;
            return true;
        }
    }
    // currentCell keeps its earlier value here, so the execute step may follow only a true result.
    return false;
}

void SpinningStickySymbolsModule::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    if (!currentCell || symbol->name == currentCell->replaceSymbol)
        return;
    // Taken before the mutation and written back after it, so that debugName goes on naming what
    // the strip held.
    const std::string stripName = symbol->debugName;
    symbol->mutateTo(currentCell->replaceSymbol);
    symbol->debugName = stripName;
    symbol->debug = "Mutated " + stripName;
}

} // namespace casino
