/*
 * Plays the moon feature for both the base game and the free spins. `playMoonFeature` looks the
 * symbol up in one table, raises the shroud, starts the sounds and steps the animator from start
 * to idle, with a separate pair of states for the tall symbol. In the base game it also switches
 * the wild replacement on midway and hides itself at the end; in free spins the caller does the
 * hiding.
 */
#include "games/gen10/Gen10MoonEffect.h"

#include "games/gen10/Gen10.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(Gen10MoonEffect, RuxoCoroutineBehaviour);

namespace {

// A real table value, distinct from the empty optional that `moonNumberOf` returns for an unknown
// name.
constexpr int M1_NUMBER = -1;

struct MoonEntry {
    const char* name;
    int number;
};

// Numbers from 0 up are positions in `moonSymbols`, so the order of that list must match.
constexpr MoonEntry moonTable[] = {
    {"M1-2A", M1_NUMBER}, {"M2", 0}, {"M3", 1}, {"M4", 2}, {"F5", 3}, {"F6", 4}, {"F7", 5}, {"F8", 6}, {"F9", 7}};

} // namespace

void Gen10MoonEffect::describe(Description<Gen10MoonEffect>& type)
{
    type.field("moonAnimator", &Gen10MoonEffect::moonAnimator)
        .field("shroud", &Gen10MoonEffect::shroud)
        .field("moonSymbols", &Gen10MoonEffect::moonSymbols)
        .field("FEATURE_EFFECT_START_ANIM_LENGTH", &Gen10MoonEffect::FEATURE_EFFECT_START_ANIM_LENGTH)
        .field("SYMBOL_SHOW_IDLE_TIME", &Gen10MoonEffect::SYMBOL_SHOW_IDLE_TIME)
        .field("MOON_HOWL_SOUND_DELAY", &Gen10MoonEffect::MOON_HOWL_SOUND_DELAY);
}

std::optional<int> Gen10MoonEffect::moonNumberOf(const std::string& symbolName)
{
    for (const MoonEntry& entry : moonTable) {
        if (symbolName == entry.name)
            return entry.number;
    }
    return std::nullopt;
}

List<std::string> Gen10MoonEffect::landingSymbolsOf(const ReelGame& game, const SlotReel& reel)
{
    // The moon rises before the reels are given the outcome, so their own idea of where they stop is still the last
    // spin's: read this spin's stop from the outcome.
    const List<int> stops = game.outcome ? game.outcome->getReelStops() : List<int>();
    const int key = game.engine->stopKeyOf(reel);
    // With no outcome the list of stops is empty, no index fits, and the result is an empty list.
    return stops.hasIndex(key) ? reel.getReelStopSymbolNamesAt(stops[key]) : List<std::string>();
}

void Gen10MoonEffect::playState(const char* state)
{
    if (moonAnimator)
        moonAnimator->play(state);
}

// The name is taken by value because the coroutine still reads it after its waits, when a caller's
// string could have changed.
Routine Gen10MoonEffect::playMoonFeature(std::string symbolName)
{
    const std::optional<int> number = moonNumberOf(symbolName);
    if (!number) {
        logError("Gen10MoonEffect():playMoonFeature - Don't know how to handle symbol: " + symbolName);
        co_return;
    }

    const Ref<ReelGame> game = ReelGame::activeGame();
    const bool isFreeSpins = game && game->isFreeSpinGame();
    // Left null in free spins, which skips the base game steps below; free spins keep their wilds
    // in a list of their own.
    const Ref<Gen10> baseGame = isFreeSpins || !game ? Ref<Gen10>() : game.as<Gen10>();
    if (shroud)
        shroud->setActive(true);
    Audio::play(ENTER_SOUND);
    Audio::play(BACKGROUND_SOUND);
    // By the default timings the howl comes 1.5 seconds in, halfway through the 3 second start
    // animation; the idle adds 1.5, so the feature lasts 4.5 seconds.
    Audio::play(HOWL_SOUND, 1, 0, MOON_HOWL_SOUND_DELAY);

    if (*number == M1_NUMBER) {
        playState(START_M1_STATE);
        co_yield RuxoWaitForSeconds(FEATURE_EFFECT_START_ANIM_LENGTH);
        if (baseGame)
            baseGame->doWildReplacement = true;
        playState(IDLE_M1_STATE);
        co_yield RuxoWaitForSeconds(SYMBOL_SHOW_IDLE_TIME);
    } else {
        turnOnSymbolVisual(*number);
        playState(START_STATE);
        co_yield RuxoWaitForSeconds(FEATURE_EFFECT_START_ANIM_LENGTH);
        if (baseGame) {
            baseGame->doWildReplacement = true;
            for (const Shared<SlotReel>& reel : baseGame->engine->getReelArray()) {
                // Reels on which the symbol will not land keep their usual stop sound.
                // `Gen10::prespin` removes the override.
                if (landingSymbolsOf(*baseGame, *reel).contains(symbolName))
                    reel->reelStopSoundOverride = REEL_STOP_SOUND;
            }
        }
        playState(IDLE_STATE);
        co_yield RuxoWaitForSeconds(SYMBOL_SHOW_IDLE_TIME);
    }

    // In free spins the moon stays up until the chosen symbol has flown to its place.
    if (!isFreeSpins)
        hideFeature();
}

void Gen10MoonEffect::hideFeature()
{
    if (shroud)
        shroud->setActive(false);
    hideFeatureAnimation();
}

void Gen10MoonEffect::hideFeatureAnimation()
{
    playState(HIDDEN_STATE);
}

void Gen10MoonEffect::turnOnSymbolVisual(int symbol)
{
    // One pass turns the chosen picture on and the others off, so none is left over from an
    // earlier feature. Empty slots are skipped.
    for (int i = 0; i < moonSymbols.count(); ++i) {
        if (moonSymbols[i])
            moonSymbols[i]->setActive(i == symbol);
    }
}

} // namespace casino
