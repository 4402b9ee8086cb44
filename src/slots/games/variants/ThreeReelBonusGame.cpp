/*
 * Voices a won bonus and holds the game until its symbols have finished animating. The effects
 * coroutine picks the voice, then hands over to the animation coroutine, which polls two counters
 * that the reels and their callback advance.
 */
#include "slots/games/variants/ThreeReelBonusGame.h"

#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(ThreeReelBonusGame, SlotBaseGame);

namespace {

constexpr float WAIT_AFTER_BONUS_SYMBOLS = 0.7f;

bool isBonusReel(int reelID)
{
    return reelID == 1 || reelID == 3 || reelID == 5;
}

} // namespace

void ThreeReelBonusGame::describe(Description<ThreeReelBonusGame>&) {}

ThreeReelBonusGame::ThreeReelBonusGame(std::string freeSpinVoice, std::string otherBonusVoice)
    : freeSpinVoice(std::move(freeSpinVoice))
    , otherBonusVoice(std::move(otherBonusVoice))
{
}

Routine ThreeReelBonusGame::playBonusAcquiredEffects()
{
    const Shared<SlotOutcome> played = getCurrentOutcome();
    if (!played || !played->isBonus())
        co_return;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // A held gifting outcome marks free spins; without one, or without a manager, the other voice
    // plays.
    const bool isFreeSpins = manager && manager->outcomes.valueOr(BonusGameType::GIFTING) != nullptr;
    Audio::play(isFreeSpins ? freeSpinVoice : otherBonusVoice);
    co_yield StartCoroutine(playBNAnimation());
}

Routine ThreeReelBonusGame::playBNAnimation()
{
    numStartedBonusSymbolAnims = 0;
    // A finished count of 2 left from an earlier bonus would meet a new started count of 2 at once
    // and end the wait early.
    numFinishedBonusSymbolAnims = 0;
    // Each reel reports how many of its symbols it started, and each of those calls back once. A reel without a
    // bonus symbol starts none, so nothing is waited for in its name.
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        if (isBonusReel(reel->reelID))
            numStartedBonusSymbolAnims +=
                reel->animateBonusSymbols({this, &ThreeReelBonusGame::onBonusSymbolAnimationDone});
    }
    // With three symbols started, this holds until the third callback; with none, 0 < 0 fails and
    // only the pause below remains.
    while (numFinishedBonusSymbolAnims < numStartedBonusSymbolAnims)
        co_yield nullptr;
    co_yield RuxoWaitForSeconds(WAIT_AFTER_BONUS_SYMBOLS);
}

void ThreeReelBonusGame::onBonusSymbolAnimationDone(Shared<SlotSymbol>)
{
    ++numFinishedBonusSymbolAnims;
}

} // namespace casino
