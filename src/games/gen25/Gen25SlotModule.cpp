/*
 * Times a bonus voice-over against the symbol fanfare and tells the end of the spin whether to
 * wait for it. The state is two flags: bonusHit, set at each reel's anticipation check, and
 * bonusActivateVOFinished, lowered when a fanfare starts and raised when the voice ends or cannot
 * play. Both are reset before each spin.
 */
#include "games/gen25/Gen25SlotModule.h"

#include "media/audio/Audio.h"
#include "media/audio/AudioEvent.h"
#include "media/audio/PlayingAudio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen25SlotModule, SlotModule);

void Gen25SlotModule::describe(Description<Gen25SlotModule>& type)
{
    type.field("chainBonusActivateVOToBonusSymbolFanfare", &Gen25SlotModule::chainBonusActivateVOToBonusSymbolFanfare)
        .field("BONUS_ACTIVATE_VO_DELAY", &Gen25SlotModule::BONUS_ACTIVATE_VO_DELAY)
        .field("holdUntilVOFinished", &Gen25SlotModule::holdUntilVOFinished);
}

void Gen25SlotModule::executeOnPreSpinNoCoroutine()
{
    // Finished is the resting value, so a spin that starts no fanfare has nothing to wait for.
    bonusActivateVOFinished = true;
    bonusHit = false;
}

bool Gen25SlotModule::needsToExecuteOnPlayAnticipationSound(
    int, const AnticipationSymbols&, int, bool isBonusHit, bool, bool, int)
{
    // Kept for the end of the spin: only the latest landing decides whether it waits for the voice-over.
    bonusHit = isBonusHit;
    return bonusHit;
}

Routine Gen25SlotModule::executeOnPlayAnticipationSound(int, AnticipationSymbols, int bonusHits, bool, bool, bool, int)
{
    bonusActivateVOFinished = false;
    // The number of hits is part of the key: the second bonus symbol looks up
    // "bonus_symbol_fanfare2".
    const Ref<PlayingAudio> fanfare =
        Audio::play(Audio::soundMap(BONUS_SYMBOL_FANFARE_PREFIX + std::to_string(bonusHits)));
    co_yield nextFrame;

    // Unchained, the voice starts its own delay now, beside the fanfare. Chained, it waits for the
    // fanfare's end event. If no fanfare is playing, that event would not come, so the flag is
    // raised and the voice is skipped.
    if (!chainBonusActivateVOToBonusSymbolFanfare)
        StartCoroutine(playBonusActivateVO());
    else if (fanfare && fanfare->isPlaying())
        fanfare->addListeners({{"end", {this, &Gen25SlotModule::queueBonusActivateVO}}});
    else
        bonusActivateVOFinished = true;
}

Routine Gen25SlotModule::playBonusActivateVO()
{
    co_yield RuxoWaitForSeconds(BONUS_ACTIVATE_VO_DELAY);
    const Ref<PlayingAudio> voiceOver = Audio::play(Audio::soundMap(BONUS_ACTIVATE_VO_KEY));
    // If the voice did not start, there is no end event to listen for; raising the flag directly
    // keeps the reels-stopped wait from hanging.
    if (voiceOver && voiceOver->isPlaying())
        voiceOver->addListeners({{"end", {this, &Gen25SlotModule::bonusActivateVOFinishedListener}}});
    else
        bonusActivateVOFinished = true;
}

void Gen25SlotModule::queueBonusActivateVO(const AudioEvent&, Ref<PlayingAudio>)
{
    // A listener is a plain function and cannot wait, so the delay and the voice run in a
    // coroutine started here.
    StartCoroutine(playBonusActivateVO());
}

void Gen25SlotModule::bonusActivateVOFinishedListener(const AudioEvent&, Ref<PlayingAudio>)
{
    bonusActivateVOFinished = true;
}

bool Gen25SlotModule::needsToExecuteOnReelsStoppedCallback()
{
    // All three must hold: a bonus symbol on the latest check, holding switched on, and a voice
    // still pending.
    return bonusHit && holdUntilVOFinished && !bonusActivateVOFinished;
}

Routine Gen25SlotModule::executeOnReelsStoppedCallback()
{
    // Looks at the flag once per frame; the end listener or one of the fallback branches is what
    // releases it.
    while (!bonusActivateVOFinished)
        co_yield nextFrame;
}

} // namespace casino
