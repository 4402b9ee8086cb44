/*
 * Looks up reels and symbols by index and changes or sounds the symbols in view, keeping no state
 * of its own. Look-ups go through reelAt(), which reads the engine's reel array afresh and answers
 * a bad index with nothing, so its callers here test the result and quietly stop. Changes end in
 * SlotSymbol::mutateTo(), with effects, counted through a shared number, or plain. The game and
 * its engine must exist, as neither is checked.
 */
#include "slots/engine/reels/ReelHelpers.h"

#include "media/audio/Audio.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

Shared<SlotReel> ReelHelpers::reelAt(const Ref<ReelGame>& reelGame, int reelIndex)
{
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    return reels.hasIndex(reelIndex) ? reels[reelIndex] : nullptr;
}

Shared<SlotSymbol> ReelHelpers::topVisibleSymbol(const Ref<ReelGame>& reelGame, int reelIndex)
{
    const Shared<SlotReel> reel = reelAt(reelGame, reelIndex);
    if (!reel || reel->visibleSymbols.empty())
        return nullptr;
    return reel->visibleSymbols[0];
}

void ReelHelpers::mutateWithEffects(const Shared<SlotSymbol>& symbol, const std::string& name, bool canRandomSplit)
{
    symbol->mutateTo(name, {}, true, false, canRandomSplit);
}

void ReelHelpers::mutateVisibleSymbols(
    const Ref<ReelGame>& reelGame, int reelIndex, const std::string& name, const Shared<int>& changing)
{
    const Shared<SlotReel> reel = reelAt(reelGame, reelIndex);
    if (!reel)
        return;
    // The loop walks a copy, so it stays valid if a mutation changes the reel's own list.
    for (const Shared<SlotSymbol>& symbol : List<Shared<SlotSymbol>>(reel->visibleSymbols)) {
        if (symbol->name == name)
            continue;
        if (changing)
            mutateCounted(symbol, name, changing);
        else
            mutateWithEffects(symbol, name);
    }
}

void ReelHelpers::mutateCounted(const Shared<SlotSymbol>& symbol, const std::string& name, const Shared<int>& changing)
{
    // Raised before the mutation starts, so that a callback that runs at once cannot take the
    // count below zero. The lambda shares ownership of the number, which therefore outlives the
    // caller.
    ++*changing;
    symbol->mutateTo(name, [changing](Shared<SlotSymbol>) { --*changing; });
}

Shared<SlotSymbol> ReelHelpers::symbolFromBottom(const Ref<ReelGame>& reelGame, int reelIndex, int row)
{
    const Shared<SlotReel> reel = reelAt(reelGame, reelIndex);
    if (!reel)
        return nullptr;
    const List<Shared<SlotSymbol>> cells = reel->visibleSymbolsBottomUp();
    return cells.hasIndex(row) ? cells[row] : nullptr;
}

// Without `onlyChanged`, a cell that already shows its name is mutated again. Where the sizes
// differ, the shorter side rules: three names for a reel with four visible cells leave the top
// cell as it is.
void ReelHelpers::writeNamesFromBottom(
    const Ref<ReelGame>& reelGame, const List<List<std::string>>& names, bool onlyChanged)
{
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (int reel = 0; reel < reels.count() && reel < names.count(); ++reel) {
        const List<Shared<SlotSymbol>> symbols = reels[reel]->visibleSymbolsBottomUp();
        for (int row = 0; row < symbols.count() && row < names[reel].count(); ++row) {
            const std::string& name = names[reel][row];
            if (!name.empty() && !(onlyChanged && symbols[row]->name == name))
                symbols[row]->mutateTo(name);
        }
    }
}

void ReelHelpers::playBonusSymbolSounds(const Ref<ReelGame>& reelGame, int reelIndex)
{
    const Shared<SlotReel> reel = reelAt(reelGame, reelIndex);
    if (!reel)
        return;
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (symbol->serverName() == "BN1")
            Audio::play(Audio::soundMap("bonus_symbol_freespins_animate"));
        else if (symbol->serverName() == "BN2")
            Audio::play(Audio::soundMap("bonus_symbol_pickem_animate"));
    }
}

} // namespace casino
