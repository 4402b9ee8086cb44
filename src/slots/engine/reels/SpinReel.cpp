/*
 * Moves one reel through a spin, one step per frameUpdate call: it pulls back, runs symbols past,
 * overshoots its stop and eases back to rest. spinState picks the step, and reelOffset, measured
 * in symbols, carries the motion from one step to the next. The steps here do not themselves leave
 * Stopped or Spinning; that change has to come from outside them. Reaching the overshoot calls
 * land() once, which counts hits on the engine, plays sounds and lets modules add to or replace
 * the default handling. The settling step then depends on the start time that land() sets.
 */
#include "slots/engine/reels/SpinReel.h"

#include "app/GameState.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

#include <algorithm>

namespace casino {

namespace {

constexpr float END_ROLLBACK_TIME_SHARE = 0.35f;

struct LandingSound {
    const char* gameKey;
    const char* symbolPrefix;
    const char* sound;
    // True if sound is a key to look up through Audio::soundMap, false if it is played under its
    // own name.
    bool isMapped;
};

constexpr LandingSound LANDING_SOUNDS[] = {
    {"ruru02", "TW", "TWDiamondSymbolLands", false},
    {"grandma01", "TW", "TWFruitcakeLands", false},
    {"ani02", "SC", "SymbolScatterNecklaceSparkle", false},
    {"larkmoor01", "TW", "trigger_symbol", true},
};

// Runs from 0 at startTime to 1 and stays there: with a start of 10 and a duration of 0.5, a game
// time of 10.2 gives 0.4. A duration of zero or less counts as finished, which also avoids the
// division.
float progressSince(float startTime, float duration)
{
    return duration > 0 ? std::min(1.0f, (Time::gameTime() - startTime) / duration) : 1;
}

} // namespace

void SpinReel::frameUpdate()
{
    switch (spinState) {
    case ESpinState::Stopped:
        return updateStopped();
    case ESpinState::BeginRollback:
        return updateBeginRollback();
    case ESpinState::Spinning:
        return updateSpinning();
    case ESpinState::SpinEnding:
        return updateSpinEnding();
    case ESpinState::EndRollback:
        return updateEndRollback();
    case ESpinState::Tumbling:
        return;
    }
}

void SpinReel::updateStopped()
{
    if (anticipationAnimsFinished() || !engine()->isSlamStopPressed)
        return;

    // Walks a copy, so the loop holds even if halting an animation changes visibleSymbols.
    for (const auto& symbol : List<Shared<SlotSymbol>>(visibleSymbols)) {
        if (isAnticipationReel() && symbol->isAnimatorDoingSomething())
            symbol->haltAnimation();
    }
    finishedAnticipationAnims = startedAnticipationAnims;
}

void SpinReel::updateBeginRollback()
{
    resetAnticipationAnims();

    const SlotGameData& tuning = *reelGame->slotGameData;
    const float progress = progressSince(rollbackStartTime, tuning.beginRollbackSpeed);
    reelOffset = -progress * tuning.rollbackAmount;
    slideSymbols(reelOffset);

    // This step runs on many frames of one spin, so the exchange starts the module hooks only on
    // the first frame that sees a new spinNumber.
    if (std::exchange(lastSpinWithRollbackHooks, spinNumber) != spinNumber)
        RoutineRunner::instance()->StartCoroutine(checkForOnRollbackStartCoroutines());
    // Both conditions must hold: a slow module hook keeps the reel pulled back after the motion
    // itself is done.
    if (progress >= 1 && !waitingForRollbackStartCoroutinesToFinish)
        spinState = ESpinState::Spinning;
}

// Runs the modules' hooks one after another, each waiting for the one before. The flag stays up
// until the last has ended, and is never raised if no module wants the hook.
Routine SpinReel::checkForOnRollbackStartCoroutines()
{
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnBeginRollback, this)) {
        waitingForRollbackStartCoroutinesToFinish = true;
        co_yield RoutineRunner::instance()->StartCoroutine(module->executeOnBeginRollback(this));
    }
    waitingForRollbackStartCoroutinesToFinish = false;
}

float SpinReel::spinMovement() const
{
    return reelGame->slotGameData->getSpinMovement(reelGame->hasAutoSpinsRemaining(), reelID - 1);
}

void SpinReel::updateSpinning()
{
    // Each whole symbol passed advances the strip once and the remainder carries over, so a fast
    // frame loses no distance: 0.7 plus a movement of 1.6 gives 2.3, hence two advances and an
    // offset of 0.3.
    for (reelOffset += spinMovement(); reelOffset > 1; reelOffset -= 1)
        advanceSymbols();
    slideSymbols(reelOffset);
}

void SpinReel::updateSpinEnding()
{
    reelOffset += spinMovement();
    advanceTowardsStop();

    const float overshoot = reelGame->slotGameData->reelStopAmount;
    // The offset is cut to the exact overshoot because the settling step starts from that value; a
    // larger one would make the symbols jump. Changing the state before land() means that module
    // hooks already see EndRollback.
    if (hasReachedStop() && reelOffset >= overshoot) {
        reelOffset = overshoot;
        spinState = ESpinState::EndRollback;
        land();
    }
    slideSymbols(reelOffset);
}

void SpinReel::updateEndRollback()
{
    const SlotGameData& tuning = *reelGame->slotGameData;
    // Only the share of endRollbackSpeed is used: a setting of 1 settles in 0.35. Halfway through,
    // a reelStopAmount of 0.2 leaves an offset of 0.1.
    const float progress = progressSince(rollbackStartTime, tuning.endRollbackSpeed * END_ROLLBACK_TIME_SHARE);
    reelOffset = (1 - progress) * tuning.reelStopAmount;
    slideSymbols(reelOffset);
    if (progress < 1)
        return;

    spinState = ESpinState::Stopped;
    spinDirection = ESpinDirection::Down;

    // The next spin goes on along the reel's own strip, on which this position may not exist.
    const int ownLength = reelData->reelStrip ? reelData->reelStrip->symbols.count() : 0;
    // With 30 symbols of its own and one buffer symbol at the bottom, a reel that stopped on a
    // 50-symbol replacement goes to position 28. Only the index changes here; the symbols are not
    // redrawn.
    if (replacementStrip && replacementStrip->symbols.count() > ownLength)
        reelPosition = ownLength - 1 - numberOfBottomBufferSymbols;
}

void SpinReel::land()
{
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnReelEndRollback, this))
        RoutineRunner::instance()->StartCoroutine(module->executeOnReelEndRollback(this));
    // updateEndRollback measures its progress from this moment, so it must be set before the next
    // frame.
    rollbackStartTime = Time::gameTime();

    // countBonusHit() comes first because it also raises the count; the other way round, a reel
    // that is not an anticipation reel would skip counting.
    const bool bonusHit = countBonusHit() && isAnticipationReel();
    const bool scatterHit = showsSymbolContaining("SC");
    // Adds one for the reel, however many scatter symbols it shows.
    if (scatterHit)
        ++engine()->scatterHits;
    const bool triggerHit = showsTriggerSymbol();

    playSymbolLandingSounds();
    hideOwnAnticipationEffect();
    playStopSound();
    if (!engine()->isSlamStopPressed && shouldPlayAnticipateEffect)
        engine()->checkAnticipationEffect(this);
    engine()->playAnticipationSound(anticipationSoundIndex(), bonusHit, scatterHit, triggerHit, layer);

    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnSpinEnding, this))
        module->executeOnSpinEnding(this);
    anticipateLandedSymbols();
}

bool SpinReel::countBonusHit()
{
    // A wide symbol counts on its first reel alone.
    const auto counts = [](const auto& symbol) { return symbol->isBonusSymbol() && symbol->getColumn() == 1; };
    // Several bonus symbols on one reel still make a single hit.
    const bool isHit = std::ranges::any_of(visibleSymbols, counts);
    if (isHit)
        incrementBonusHits();
    return isHit;
}

void SpinReel::incrementBonusHits()
{
    // Modules that take the count over replace the engine's own: bonusHits rises only if none of
    // them did.
    bool didModuleCount = false;
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnBonusHitsIncrement)) {
        module->executeOnBonusHitsIncrement(reelID);
        didModuleCount = true;
    }
    if (!didModuleCount)
        ++engine()->bonusHits;
}

void SpinReel::playSymbolLandingSounds()
{
    const std::string gameKey = GameState::gameKey();
    for (int row = 0; row < visibleSymbols.count(); ++row) {
        const std::string& name = visibleSymbols[row]->name;
        if (containsText(name, "JP")) {
            // The number goes up in every game, though only some play the sound. If it stood at 1
            // and rows 0 and 2 match, the sounds end in 02 and 03, the second delayed by 0.66
            // seconds.
            const int hits = engine()->getAudioProgressiveBonusHits() + 1;
            engine()->setAudioProgressiveBonusHits(hits);
            if (containsText(gameKey, "wow"))
                Audio::play("WFS_prog_jackpot_hit_0" + toText(hits), 1, 0,
                    static_cast<float>(row) * JP_BONUS_SYMBOL_SOUND_AND_ANIM_DELAY);
        }

        // The first entry that fits both game and symbol wins, so a symbol plays at most one of
        // these sounds; two fitting symbols on the reel play two.
        for (const LandingSound& landing : LANDING_SOUNDS) {
            if (containsText(gameKey, landing.gameKey) && name.starts_with(landing.symbolPrefix)) {
                Audio::play(landing.isMapped ? Audio::soundMap(landing.sound) : std::string(landing.sound));
                break;
            }
        }
    }
}

void SpinReel::hideOwnAnticipationEffect()
{
    bool didModuleHide = false;
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToHideReelAnticipationEffectFromModule, this)) {
        RoutineRunner::instance()->StartCoroutine(module->hideReelAnticipationEffectFromModule(this));
        didModuleHide = true;
    }
    // The engine hides the effect only if no module did. It takes a reel number that starts at 1,
    // hence the addition.
    if (!didModuleHide)
        engine()->hideAnticipationEffect(getRawReelID(false) + 1);
}

void SpinReel::playStopSound()
{
    // On a slam stop the reel whose ID equals the reel count plays one sound for all, and the
    // others stay silent, even if they have a voice-over or an override.
    if (engine()->isSlamStopPressed) {
        if (reelID == engine()->getReelArray().count())
            Audio::play(Audio::soundMap("slam_reels"));
        return;
    }
    if (!shouldPlayReelStopSound)
        return;

    // The voice-over plays in addition to the stop sound, whereas the override below replaces the
    // numbered one.
    if (!reelStopVOSound.empty())
        Audio::play(reelStopVOSound);

    const int rawIndex = getRawReelID(true);
    if (!reelStopSoundOverride.empty()) {
        Audio::play(reelStopSoundOverride);
    } else if (rawIndex >= 0) {
        // Raw index 2 on layer 1 gives "zindex1_reel_stop3" if that key can be mapped, otherwise
        // "reel_stop3". A negative raw index gets no numbered sound.
        const std::string number = toText(rawIndex + 1);
        const bool hasLayerSound = layer == 1 && Audio::canSoundBeMapped("zindex1_reel_stop" + number);
        Audio::play(Audio::soundMap((hasLayerSound ? "zindex1_reel_stop" : "reel_stop") + number));
    }
}

int SpinReel::anticipationSoundIndex()
{
    const int rawIndex = getRawReelID(true);
    // The raw index is used only if looking it up leads back to this very reel; otherwise the
    // reel's own ID, made zero-based, stands in.
    return engine()->findReelAt({rawIndex, layer, 0}) == this ? rawIndex : reelID - 1;
}

void SpinReel::anticipateLandedSymbols()
{
    int step = isMegaReel ? -1 : reelGame->getReelStopTimingIndex(reelID - 1, position(), layer);
    if (step == -1)
        return;

    // Of the reels that land together, the last starts the animations of all.
    const List<int> timing = engine()->reelTiming;
    // A timing of 0 means the step stops together with the one before it.
    const auto landsWithPrevious = [&](int index) { return timing.hasIndex(index) && timing[index] == 0; };
    if (reelID < engine()->getReelRootsLength(layer) && landsWithPrevious(step + 1))
        return;

    // Walks back through the steps that landed together. With timings {0, 500, 0, 0}, steps 1 and
    // 2 return above, and step 3 handles 3, 2 and 1, stopping there because 500 is not 0. The test
    // for step > 0 keeps the index from going below the first step.
    anticipateSymbolsOfStep(step);
    while (step > 0 && landsWithPrevious(step))
        anticipateSymbolsOfStep(--step);
}

void SpinReel::anticipateSymbolsOfStep(int step)
{
    // One step can hold several cells. Cells without a reel, and reels that take no part in
    // anticipation, are passed over.
    for (const StopInfo& cell : List<StopInfo>(reelGame->stopOrder[step])) {
        const Shared<SlotReel> reel = engine()->findReelAt(cell);
        if (!reel || !reel->isAnticipationReel())
            continue;
        for (const auto& symbol : List<Shared<SlotSymbol>>(reel->visibleSymbols))
            playSymbolAnticipation(symbol);
    }
}

} // namespace casino
