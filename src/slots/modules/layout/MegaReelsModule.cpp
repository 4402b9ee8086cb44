/*
 * Runs extra reels for the blocks listed in the spin's outcome. The pre-stop query reads the
 * blocks, pairs megaReels[i] with megaReelsInfo[i] and starts those reels; the stop hooks rely on
 * that pairing, so the query has to run first. As an ordinary reel stops, its first visible symbol
 * takes the block's symbol, and the reel at the block's first column stops the mega reel. The
 * final callback then goes over the blocks' cells.
 */
#include "slots/modules/layout/MegaReelsModule.h"

#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SpinReel.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MegaReelsModule, SlotModule);

// Does the spin's setup itself rather than only answering, because the stop hooks and their
// queries depend on megaReelsInfo.
bool MegaReelsModule::needsToExecutePreReelsStopSpinning()
{
    const List<Shared<StandardMutation>> replacements = reelGame->mutationManager
        ? reelGame->mutationManager->standardMutations("symbol_replace_multi")
        : List<Shared<StandardMutation>>();
    const List<Shared<JSON>> blocks = reelGame->outcome->getJsonObject()->getJsonArray("mega_reels");

    megaReelsInfo.clear();
    // Reels are only added here: one block after a spin with three leaves three reels but one info
    // entry, which is why the stop hooks count megaReelsInfo.
    while (megaReels.count() < blocks.count())
        addMegaReel();
    for (int i = 0; i < blocks.count(); ++i) {
        const MegaReelsInfo& info = megaReelsInfo.emplace_back(blocks[i]);
        const Shared<SlotReel>& reel = megaReels[i];
        reel->isMegaReel = true;
        reel->setReelDataWithoutRefresh(makeShared<ReelData>(info.strip, 1), -1, info.layer);
        reel->refreshReelWithReelData(true);
        // A kept reel may still hold replacements from an earlier spin, so they are emptied when
        // this outcome has none; otherwise the last mutation in the list wins.
        if (replacements.empty())
            reel->setReplacementSymbols({}, {});
        else
            reel->setReplacementSymbols(
                replacements.back()->normalReplacementSymbolMap, replacements.back()->megaReplacementSymbolMap);
        reel->startReelSpin();
    }
    return !megaReelsInfo.empty();
}

void MegaReelsModule::addMegaReel()
{
    const auto root = SceneObject::create("Mega Reel " + toText(megaReels.count()));
    megaReels.push_back(makeShared<SpinReel>(reelGame, root));
    root->addComponent<SwipeableReel>()->init(megaReels.back(), reelGame);
}

int MegaReelsModule::getStopIndexFromInfo(const MegaReelsInfo& info) const
{
    const List<int> stops = reelGame->engine->getReelStopsFromStopInfo({{info.reelNum, info.reelPos, 0}});
    return stops.empty() ? -1 : stops.front();
}

void MegaReelsModule::showBlockSymbol(const Shared<SlotSymbol>& symbol, int block, int stop) const
{
    const List<std::string> names = megaReels[block]->getReelStopSymbolNamesAt(stop);
    if (!symbol || names.empty())
        return;
    if (symbol->name != names.front())
        symbol->mutateTo(names.front(), {}, false, true, false);
    symbol->debugName = megaReels[block]->reelSymbols()[stop];
}

Routine MegaReelsModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    for (int block = 0; block < megaReelsInfo.count(); ++block) {
        const MegaReelsInfo& info = megaReelsInfo[block];
        const int stop = getStopIndexFromInfo(info);
        if (info.includesReel(stoppedReel) && !stoppedReel->visibleSymbols.empty())
            showBlockSymbol(stoppedReel->visibleSymbols.front(), block, stop);
        // reelID counts from one and reelNum from zero, so a block with reelNum 2 is stopped by
        // the reel of id 3, at the block's own position.
        if (stoppedReel->reelID == info.reelNum + 1 && stoppedReel->position() == info.reelPos)
            megaReels[block]->stopReelSpin(stop);
    }
    co_return;
}

Routine MegaReelsModule::executeOnReelsStoppedCallback()
{
    for (int block = 0; block < megaReelsInfo.count(); ++block) {
        const MegaReelsInfo& info = megaReelsInfo[block];
        const int stop = getStopIndexFromInfo(info);
        // A block with reelNum 1, width 2, reelPos 0 and height 2 covers rows 0 and 1 of columns 1
        // and 2; rows beyond the visible symbols are skipped.
        for (int column = info.reelNum; column < info.reelNum + info.width; ++column) {
            const auto symbols = reelGame->engine->getVisibleSymbolsAt(column, -1);
            for (int row = info.reelPos; row < info.reelPos + info.height && row < symbols.count(); ++row)
                showBlockSymbol(symbols[row], block, stop);
        }
    }
    co_yield nextFrame;
}

void MegaReelsModule::update()
{
    // Iterates over a copy, so a reel added during a frame update can't disturb the loop.
    for (const Shared<SlotReel>& reel : List<Shared<SlotReel>>(megaReels))
        reel->frameUpdate();
}

} // namespace casino
