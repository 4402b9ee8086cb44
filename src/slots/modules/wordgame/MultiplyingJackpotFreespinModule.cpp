/*
 * Replaces the sum of letter values with a jackpot figure read from the server's mutation of type
 * alternateMutationType. The opening value is shown before the reels stop, until one such mutation
 * has been met. After each stop needsToExecuteOnReelsStoppedCallback picks the mutation into
 * mutationToCheck, and executeOnReelsStoppedCallback plays the effects of the visible symbols from
 * it, one after another.
 */
#include "slots/modules/wordgame/MultiplyingJackpotFreespinModule.h"

#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(MultiplyingJackpotFreespinModule, WordGameFreespinsModule);

void MultiplyingJackpotFreespinModule::describe(Description<MultiplyingJackpotFreespinModule>& type)
{
    type.field("bannerSwapDelay", &MultiplyingJackpotFreespinModule::bannerSwapDelay)
        .field("jackpotBanners", &MultiplyingJackpotFreespinModule::jackpotBanners);
}

int64_t MultiplyingJackpotFreespinModule::calculateCurrentJackpotValue()
{
    // The server's value is scaled by the game's multiplier: 500 with a multiplier of 3 gives
    // 1500. The base class calls this when it refreshes the jackpot label, so the bar shows this
    // figure.
    return mutationToCheck ? mutationToCheck->currentJackpotValue * gameMultiplier : 0;
}

Routine MultiplyingJackpotFreespinModule::executePreReelsStopSpinning()
{
    for (const Shared<MutationBase>& candidate : reelGame->mutationManager->mutations) {
        const auto jackpot = candidate.as<StandardMutation>();
        if (!jackpot || jackpot->type != alternateMutationType)
            continue;
        // Cleared only once a matching mutation is found; until then the module keeps asking to
        // run before the reels stop.
        isFirstSpin = false;
        Audio::play(SHOW_JACKPOT_VALUE_SOUND);
        if (jackpotLabelText)
            jackpotLabelText->setText(
                CreditsEconomy::convertCredits(jackpot->initialJackpotValue * gameMultiplier, true));
    }
    co_return;
}

bool MultiplyingJackpotFreespinModule::needsToExecuteOnReelsStoppedCallback()
{
    // The question also makes the choice: it drops the last spin's mutation and keeps the first
    // match. executeOnReelsStoppedCallback relies on that pointer, so it must run only after this
    // has returned true.
    mutationToCheck = nullptr;
    for (const Shared<MutationBase>& candidate : reelGame->mutationManager->mutations) {
        const auto jackpot = candidate.as<StandardMutation>();
        if (jackpot && jackpot->type == alternateMutationType) {
            mutationToCheck = jackpot;
            return true;
        }
    }
    return false;
}

Routine MultiplyingJackpotFreespinModule::executeOnReelsStoppedCallback()
{
    const auto reels = reelGame->engine->getAllSlotReels();
    for (int reelIndex = 0; reelIndex < reels.count(); ++reelIndex) {
        const Shared<SlotReel> reel = reels[reelIndex];
        const auto symbols = reel->visibleSymbols;
        for (int row = 0; row < symbols.count(); ++row) {
            const Shared<SlotSymbol> symbol = symbols[row];
            const std::string name = symbol->serverName();
            if (name == DOUBLE_WORD_SYMBOL_NAME || name == TRIPLE_WORD_SYMBOL_NAME) {
                // A positive creditsMultiplier plays the effect once. Otherwise the raw outcome is
                // searched, and the effect plays once for each entry of the type that has a
                // jackpot_multiplier.
                if (mutationToCheck->creditsMultiplier > 0) {
                    co_yield StartCoroutine(doWordMultiplierEffect(reel, symbol, std::nullopt, mutationToCheck));
                    continue;
                }
                bool isFound = false;
                for (const Shared<JSON>& entry : reelGame->outcome->getMutations()) {
                    if (entry->getString("type", "") != alternateMutationType
                        || entry->getString("jackpot_multiplier", "").empty())
                        continue;
                    isFound = true;
                    co_yield StartCoroutine(doWordMultiplierEffect(reel, symbol, std::nullopt, mutationToCheck));
                }
                if (!isFound)
                    logWarning("Couldn't find matching WordMultiplier mutation data for symbol: " + name);
            } else if (name == PLAY_WORD_SYMBOL_NAME && mutationToCheck->creditsAwarded > 0) {
                // The swap runs beside the payout with its own delay; only the payout holds back
                // the next symbol.
                StartCoroutine(swapBanner());
                co_yield StartCoroutine(
                    doWordPayoutEffect(reel, symbol, nullptr, mutationToCheck, customSCFlyToTransform));
            }
        }
    }
}

Routine MultiplyingJackpotFreespinModule::swapBanner()
{
    co_yield RuxoWaitForSeconds(bannerSwapDelay);
    if (jackpotBanners.empty())
        co_return;
    if (jackpotBanners[bannerIndex])
        jackpotBanners[bannerIndex]->setActive(false);
    // Wraps round to the first: with 3 banners, index 2 is followed by 0. An empty entry still
    // takes its turn, with nothing shown.
    bannerIndex = (bannerIndex + 1) % jackpotBanners.count();
    if (jackpotBanners[bannerIndex])
        jackpotBanners[bannerIndex]->setActive(true);
}

} // namespace casino
