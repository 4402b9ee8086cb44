/*
 * Times one win count against looping bonus symbol effects, and remembers the counted amount for
 * later. executePlayBonusAcquiredEffectsOverride() works out the amount, starts the count as a
 * coroutine of its own and repeats the engine's effects until that coroutine is finished. The
 * amount stays in carryoverWinnings until executePreShowNonBonusOutcomes() uses it up, so that
 * method does nothing unless the effects routine has stored a win first.
 */
#include "games/zazurovav01/Zazurovav01CarryoverWinningsModule.h"

#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SlotUtils.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/sound/ZazurovavRollupSoundOverrideModule.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Zazurovav01CarryoverWinningsModule, CarryoverWinningsModule);

void Zazurovav01CarryoverWinningsModule::describe(Description<Zazurovav01CarryoverWinningsModule>& type)
{
    using Module = Zazurovav01CarryoverWinningsModule;
    type.field("BELL_SOUND_NAME", &Module::BELL_SOUND_NAME)
        .field("SOUND_AFTER_BELL_NAME", &Module::SOUND_AFTER_BELL_NAME)
        .field("playSoundAfterBell", &Module::playSoundAfterBell)
        .field("waitForSoundAfterBellToFinish", &Module::waitForSoundAfterBellToFinish)
        .field("rollupSoundOverrideModule", &Module::rollupSoundOverrideModule);
}

void Zazurovav01CarryoverWinningsModule::onCreate()
{
    CarryoverWinningsModule::onCreate();
    slotBaseGame = reelGame.as<SlotBaseGame>();
    // A missing reelGame passes without complaint; only a game of another type, for which the cast
    // gives null, removes the module.
    if (reelGame && !slotBaseGame) {
        logWarning("Zazurovav01CarryoverWinningsModule should only be attached to a 'SlotBaseGame'.");
        destroy(this);
    }
}

// The first scatter with an entry in its pay table decides the result, and later ones are not
// added to it. An entry of 5 credits at a multiplier of 30 gives 150; no outcome or no matching
// scatter gives 0.
int64_t Zazurovav01CarryoverWinningsModule::calculateOutcomeRollup()
{
    const Shared<SlotOutcome> outcome = slotBaseGame->getCurrentOutcome();
    if (!outcome)
        return 0;
    // Has to come before the loop, which reads the game's multiplier back whenever the bonus
    // manager has no override in force.
    slotBaseGame->setMultiplier(slotBaseGame->outcomeDisplayController->multiplier);
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    for (const Shared<SlotOutcome>& subOutcome : outcome->getSubOutcomes()) {
        const int64_t multiplier = manager && manager->isUsingBetMultiplierOverride() ? manager->betMultiplierOverride
                                                                                      : slotBaseGame->multiplier();
        if (subOutcome->getOutcomeType() != "scatter")
            continue;
        const Shared<PayTable> payTable = slotBaseGame->outcomeDisplayController->getPayTableForOutcome(subOutcome);
        // A scatter without a pay table, or whose win id the table does not hold, does not end the
        // search: the next one is tried.
        if (const PayTable::ScatterWin* win = payTable ? payTable->scatterWins.find(subOutcome->getWinId()) : nullptr)
            return static_cast<int64_t>(win->credits) * multiplier;
    }
    return 0;
}

Routine Zazurovav01CarryoverWinningsModule::executePlayBonusAcquiredEffectsOverride()
{
    if (Audio::play(BELL_SOUND_NAME))
        co_yield RuxoWaitForSeconds(Audio::getAudioClipLength(BELL_SOUND_NAME));
    carryoverWinnings = calculateOutcomeRollup();
    // The amount picks the melody, and the melody's length sets how long the count takes, so the
    // amount has to be known before either.
    const std::string melodyKey = rollupSoundOverrideModule->getSoundKeyForPayout(carryoverWinnings);
    const float winAudioLen = Audio::getAudioClipLength(melodyKey);
    // Started without being yielded on, so the count runs beside the loop below.
    const Shared<RuxoCoroutine> rollup = StartCoroutine(rollupPayoutToWinningsOnly(0, carryoverWinnings, winAudioLen));

    Ref<PlayingAudio> melody;
    bool isMelodyStarted = false;
    bool isAfterBellStarted = false;
    bool didAfterBellPlay = false;
    while (true) {
        // Looked at once per round, so a count that ends during the symbol effects is noticed only
        // when they are over. A melody still sounding is cut off there.
        if (rollup->isFinished()) {
            if (melody && !melody->isStopping())
                Audio::stopSound(melody, 0);
            co_return;
        }
        // The loop may go round many times; the started flags keep each sound to one attempt, even
        // when it fails to play.
        if (playSoundAfterBell && !isAfterBellStarted) {
            isAfterBellStarted = true;
            didAfterBellPlay = static_cast<bool>(Audio::play(SOUND_AFTER_BELL_NAME));
        }
        if (!isMelodyStarted) {
            isMelodyStarted = true;
            logInfo("Playing rollupSound!");
            const float delay = waitForSoundAfterBellToFinish && didAfterBellPlay
                ? Audio::getAudioClipLength(SOUND_AFTER_BELL_NAME)
                : 0;
            melody = Audio::play(Audio::soundMap(melodyKey), 1, 0, delay);
        }
        co_yield StartCoroutine(slotBaseGame->engine->playBonusAcquiredEffects(0));
        // A machine with no bonus symbol to animate ends its effects at once; the rollup still needs its frames.
        co_yield nextFrame;
    }
}

Routine Zazurovav01CarryoverWinningsModule::rollupPayoutToWinningsOnly(int64_t start, int64_t end, float winAudioLen)
{
    // Yielding on the inner rollup keeps this coroutine unfinished until the count is over, which
    // is what the caller's isFinished() test relies on.
    co_yield StartCoroutine(
        SlotUtils::rollup(start, end, {this, &Zazurovav01CarryoverWinningsModule::onRollupPayoutToWinningsOnly}, false,
            winAudioLen, true, true, "", "", true));
}

void Zazurovav01CarryoverWinningsModule::onRollupPayoutToWinningsOnly(int64_t payoutValue)
{
    slotBaseGame->setWinningsDisplay(payoutValue);
}

void Zazurovav01CarryoverWinningsModule::executePreShowNonBonusOutcomes()
{
    if (carryoverWinnings <= 0)
        return;
    // The bonus counted on from the carried win, which the base game pays with its own wins, so it is taken out of
    // what the bonus pays. A bonus that never came into view paid nothing to take it out of: its payout is still the
    // last one's, paid and cleared, and going below zero it would take the carried win from the base game's too.
    if (const Held<BonusGameManager> manager = BonusGameManager::instance())
        manager->finalPayout -= std::clamp<int64_t>(manager->finalPayout, 0, carryoverWinnings);
    // Cleared even without a manager, so a second call cannot take the same win out again.
    carryoverWinnings = 0;
}

} // namespace casino
