/*
 * Swaps symbols between their flat and full looks by mutating them. The two single-symbol methods
 * ignore null and symbols that already have the wanted look, so repeated calls are harmless, and
 * they pass through a helper that carries the world position across the swap. The methods that
 * take a game choose the symbols: winners from its outcome display, bonus symbols from its reels,
 * or the lists saved at the last stop.
 */
#include "slots/games/cascade/CascadeFlattening.h"

#include "platform/scene/Transform.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

/// Mutates without effects or animation, and puts the new look where the old one stood.
template <typename Mutation>
void mutateInPlace(const Shared<SlotSymbol>& symbol, Mutation mutation)
{
    // The position is copied before the mutation, and the transform is fetched afresh afterwards,
    // because the new look may come with another transform. If either transform is missing,
    // nothing is moved.
    const Ref<Transform> before = symbol->transform();
    const std::optional<Vec3> position = before ? std::optional(before->position()) : std::nullopt;
    mutation();
    if (const Ref<Transform> after = symbol->transform(); after && position)
        after->setPosition(*position);
}

} // namespace

void CascadeFlattening::flattenSymbolWithRestore(const Shared<SlotSymbol>& symbol)
{
    if (!symbol || symbol->isFlattenedSymbol())
        return;
    mutateInPlace(symbol, [&] { symbol->mutateToFlattenedVersion({}, false, true, false); });
}

void CascadeFlattening::unFlattenWithRestore(const Shared<SlotSymbol>& symbol)
{
    if (!symbol || !symbol->isFlattenedSymbol())
        return;
    // The server name selects the full look to go back to.
    mutateInPlace(symbol, [&] { symbol->mutateTo(symbol->serverName(), {}, false, true, false); });
}

void CascadeFlattening::unFlattenWinningSymnbols(ReelGame& game)
{
    for (const Shared<SlotSymbol>& symbol : game.outcomeDisplayController->getSetOfWinningSymbols(game.outcome)) {
        // Winners that are neither major nor wild stay flat.
        if (symbol && (symbol->isMajor() || symbol->isWildSymbol()))
            unFlattenWithRestore(symbol);
    }
}

void CascadeFlattening::unflattenBonusSymbols(ReelGame& game)
{
    for (const Shared<SlotReel>& reel : game.engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            // This mutates directly instead of through mutateInPlace, so the old position is not
            // put back. The symbol is used without a null test: visible rows must be filled.
            if (symbol->isBonusSymbol() && symbol->isFlattenedSymbol())
                symbol->mutateTo(symbol->serverName(), {}, false, true, false);
        }
    }
}

void CascadeFlattening::flattenLastStop(ReelGame& game, const SymbolGrid& visibleSymbolClone)
{
    const auto& reels = game.engine->getReelArray();
    // The shorter of the two lists ends the loop, so a saved grid with fewer reels than the engine
    // is accepted.
    for (int reel = 0; reel < reels.count() && reel < visibleSymbolClone.count(); ++reel) {
        const List<Shared<SlotSymbol>>& shown = visibleSymbolClone[reel];
        const int rows = reels[reel]->visibleSymbols.count();
        for (int position = 0; position < rows; ++position) {
            // Rows are walked from the highest index down: with 3 rows the indices are 2, 1, 0. A
            // saved list of 2 entries skips index 2, and one of 5 leaves entries 3 and 4 as they
            // are.
            const int index = rows - 1 - position;
            if (index < shown.count())
                flattenSymbolWithRestore(shown[index]);
        }
    }
}

} // namespace casino
