/*
 * Acts on the spin's paper fold mutations in three stages. Before the reels stop, the transfer
 * count is set; as reels stop, a source reel starts its transfers and a target reel adds its
 * symbols to `symbolsToMutate`; once all have stopped, the collected symbols are changed to wild
 * and the list is emptied. A transfer is thus only a picture: the change of the symbol does not
 * depend on it or wait for it.
 */
#include "slots/modules/multigame/MultiGameWildMirrorTransferModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/PaperFoldMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/multigame/MultiGameCells.h"

namespace casino {

REGISTER_COMPONENT(MultiGameWildMirrorTransferModule, SlotModule);

void MultiGameWildMirrorTransferModule::describe(Description<MultiGameWildMirrorTransferModule>& type)
{
    type.field("TIME_BETWEEN_WD_TRANSFERS", &MultiGameWildMirrorTransferModule::TIME_BETWEEN_WD_TRANSFERS);
}

List<Shared<PaperFoldMutation>> MultiGameWildMirrorTransferModule::qualifyingMutations() const
{
    List<Shared<PaperFoldMutation>> found;
    // Without a mutation manager the list is empty, which makes all three needsToExecute checks
    // answer false.
    if (!reelGame->mutationManager)
        return found;
    for (const auto& entry : reelGame->mutationManager->mutations) {
        // Entries of another mutation kind fail the cast and are passed over, as are folds
        // mutations with nothing in them.
        if (const auto mutation = entry.as<PaperFoldMutation>(); mutation && !mutation->paperFolds.empty())
            found.push_back(mutation);
    }
    return found;
}

bool MultiGameWildMirrorTransferModule::needsToExecutePreReelsStopSpinning()
{
    return !qualifyingMutations().empty();
}

Routine MultiGameWildMirrorTransferModule::executePreReelsStopSpinning()
{
    // Counted afresh, so that a transfer that never ran in the last spin does not hold this one.
    numberOfTransfers = 0;
    for (const auto& mutation : qualifyingMutations()) {
        // Qualifying mutations have at least one fold, so the count is settled by the first of
        // them and later ones leave it alone.
        if (numberOfTransfers == 0)
            numberOfTransfers = mutation->paperFolds.count();
    }
    co_return;
}

bool MultiGameWildMirrorTransferModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    for (const auto& mutation : qualifyingMutations()) {
        for (const PaperFoldMutation::PaperFold& fold : mutation->paperFolds) {
            // Both ends matter: the source reel starts the transfer, the target reel hands over
            // the symbol that will change.
            if (MultiGameCells::isReelOf(*stoppedReel, fold.fromReelID, fold.fromGame)
                || MultiGameCells::isReelOf(*stoppedReel, fold.toReelID, fold.toGame))
                return true;
        }
    }
    return false;
}

Routine MultiGameWildMirrorTransferModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    const List<Shared<PaperFoldMutation>> mutations = qualifyingMutations();
    for (int m = 0; m < mutations.count(); ++m) {
        Audio::tryToPlaySoundMap(WD_SYMBOL_VO_KEY);
        const List<PaperFoldMutation::PaperFold> folds = mutations[m]->paperFolds;
        for (int f = 0; f < folds.count(); ++f) {
            const PaperFoldMutation::PaperFold fold = folds[f];
            const Shared<SlotSymbol> target =
                MultiGameCells::symbolAt(reelGame, fold.toReelID, fold.toGame, fold.rowID);
            if (MultiGameCells::isReelOf(*stoppedReel, fold.fromReelID, fold.fromGame)) {
                // A wild folded onto a wild changes nothing, so nothing is drawn.
                if (SlotSymbol::isWildSymbolFromName(
                        MultiGameCells::finalNameAt(reelGame, fold.toReelID, fold.toGame, fold.rowID))) {
                    // No transfer is started for this fold, so it is taken out of the count.
                    --numberOfTransfers;
                    continue;
                }
                const Ref<SceneObject> root = reelGame->engine->getReelRootsAt(fold.toReelID, fold.rowID, fold.toGame);
                Vec3 targetPosition = root ? root->transform()->position() : Vec3{};
                // The root marks the reel's base and rows count upwards from it: row 2 with a
                // spacing of 1.5 raises the target by 3. Without a root the same offset is applied
                // from the origin.
                targetPosition.y += fold.rowID * reelGame->symbolVerticalSpacingWorld;
                // The engine checks the debug names against the server's reels, which already show the wild.
                if (target)
                    target->debugName = "WD";
                const Shared<SlotSymbol> landed =
                    MultiGameCells::symbolAt(reelGame, fold.fromReelID, fold.fromGame, fold.rowID);
                // Started without waiting for it, so transfers may overlap. The stopping reel is
                // held only for the pause below, for example 0.75 seconds for three drawn folds at
                // 0.25 each.
                StartCoroutine(doWildsTransfer(landed, target, targetPosition));
                co_yield RuxoWaitForSeconds(TIME_BETWEEN_WD_TRANSFERS);
            } else if (MultiGameCells::isReelOf(*stoppedReel, fold.toReelID, fold.toGame) && target) {
                // Collected when the target's own reel stops, whether the source reel stopped
                // before or after it.
                symbolsToMutate.push_back(target);
            }
        }
    }
}

Routine MultiGameWildMirrorTransferModule::doWildsTransfer(Shared<SlotSymbol>, Shared<SlotSymbol>, Vec3)
{
    // A derived module that overrides this may take longer; `executeOnSpecificReelStop` does not
    // wait for the end of it.
    co_yield nextFrame;
}

bool MultiGameWildMirrorTransferModule::needsToExecuteOnReelsStoppedCallback()
{
    return !qualifyingMutations().empty();
}

Routine MultiGameWildMirrorTransferModule::executeOnReelsStoppedCallback()
{
    // Yielding the started routine keeps this callback open until the changes have played.
    co_yield StartCoroutine(mutateCollectedTargets(true));
}

Routine MultiGameWildMirrorTransferModule::mutateCollectedTargets(bool splitsTallParts)
{
    // Shared with the changes started below, which run beside this routine; it waits until the
    // count is back at zero.
    const Shared<int> changing = makeShared<int>(0);
    for (const Shared<SlotSymbol>& symbol : symbolsToMutate) {
        // Split before the change, so that only the target cell turns wild and not the whole tall
        // symbol.
        if (splitsTallParts && symbol->canBeSplit() && symbol->isTallSymbolPart())
            symbol->splitSymbol();
        // A target that landed wild already shows what it becomes.
        if (symbol->name != "WD")
            ReelHelpers::mutateCounted(symbol, "WD", changing);
    }
    // Emptied before the wait, since nothing below needs it and the next spin must not find this
    // spin's symbols in it.
    symbolsToMutate.clear();
    // A symbol takes its new name only when its change has played, and the wins show what the names say.
    co_yield nextFrame;
    // When every target landed wild the count never rises, and the routine ends after the single
    // frame above.
    while (*changing > 0)
        co_yield nextFrame;
}

} // namespace casino
