/*
 * Finds the one symbol at a configured reel and row and answers the phases of a spin with sounds
 * and outcome animations for it. The hooks keep no state between them: those that need the symbol
 * look it up afresh through the same helper and accept that it may be null. The reveal and payline
 * hooks run only when the current outcome carries a bonus multiplier above 0, while the bonus
 * symbol's hooks depend on a template flag instead.
 */
#include "slots/modules/multipliers/MultiplierReelAnimationModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MultiplierReelAnimationModule, SlotModule);

void MultiplierReelAnimationModule::describe(Description<MultiplierReelAnimationModule>& type)
{
    using Module = MultiplierReelAnimationModule;
    type.field("multiplierReelID", &Module::multiplierReelID)
        .field("multiplierSymbolIndex", &Module::multiplierSymbolIndex)
        .field("hasBNSymbolOnMultiplierReel", &Module::hasBNSymbolOnMultiplierReel)
        .field("BN_SYMBOL_INIT_KEY", &Module::BN_SYMBOL_INIT_KEY);
}

Shared<SlotSymbol> MultiplierReelAnimationModule::multiplierSymbol() const
{
    // The row comes from the template, so it is checked against what the reel shows; a row out of
    // range gives null, which callers must test.
    const auto shown = reelGame->engine->getVisibleSymbolsAt(multiplierReelID, -1);
    return shown.hasIndex(multiplierSymbolIndex) ? shown[multiplierSymbolIndex] : nullptr;
}

bool MultiplierReelAnimationModule::hasBonusMultiplier() const
{
    const Shared<SlotOutcome> outcome = reelGame->outcome;
    return outcome && outcome->getBonusMultiplier() > 0;
}

bool MultiplierReelAnimationModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    // `reelID` counts from 1 and `multiplierReelID` from 0: with the default 0, the stop of the
    // reel whose `reelID` is 1 passes.
    if (stoppedReel->reelID != multiplierReelID + 1 || !hasBNSymbolOnMultiplierReel)
        return false;
    const Shared<SlotSymbol> symbol = multiplierSymbol();
    return symbol && symbol->serverName() == "BN";
}

Routine MultiplierReelAnimationModule::executeOnSpecificReelStop(Shared<SlotReel>)
{
    Audio::play(Audio::soundMap(BN_SYMBOL_INIT_KEY));
    co_return;
}

Routine MultiplierReelAnimationModule::executeOnPreSpin()
{
    Audio::play(Audio::soundMap(SPECIAL_REEL_SPIN_START_SOUND_KEY));
    co_return;
}

bool MultiplierReelAnimationModule::needsToExecuteOnReelsStoppedCallback()
{
    return hasBonusMultiplier();
}

Routine MultiplierReelAnimationModule::executeOnReelsStoppedCallback()
{
    if (const Shared<SlotSymbol> symbol = multiplierSymbol())
        playMultiplierSymbolSound(symbol->serverName());
    co_return;
}

bool MultiplierReelAnimationModule::needsToExecuteOnPaylineDisplay()
{
    // The first test also proves that the outcome exists, so it has to stay ahead of the
    // dereference.
    return hasBonusMultiplier() && reelGame->outcome->hasSubOutcomes();
}

Routine MultiplierReelAnimationModule::executeOnPaylineDisplay(Shared<SlotOutcome>, PayTable::LineWin, Color)
{
    const Shared<SlotSymbol> symbol = multiplierSymbol();
    // "BN" is left out because `playBonusSymbolEffect` animates it; "BL" gets no animation.
    if (symbol && symbol->serverName() != "BN" && symbol->serverName() != "BL")
        symbol->animateOutcome();
    co_return;
}

Routine MultiplierReelAnimationModule::executePlayBonusAcquiredEffectsOverride()
{
    co_yield StartCoroutine(playBonusSymbolEffect());
}

Routine MultiplierReelAnimationModule::playBonusSymbolEffect()
{
    Audio::play(Audio::soundMap(BN_SYMBOL_ANIMATE_KEY));
    if (const Shared<SlotSymbol> symbol = multiplierSymbol())
        symbol->animateOutcome();
    co_return;
}

void MultiplierReelAnimationModule::playMultiplierSymbolSound(const std::string& symbolName)
{
    // For "W2" this gives "last_reel_multiplier_W2", or "last_reel_fs_multiplier_W2" in free
    // spins.
    const std::string key = (reelGame->isFreeSpinGame() ? FS_MULTIPLER_REEL_REVEAL_SOUND_KEY_PREFIX
                                                        : BG_MULTIPLER_REEL_REVEAL_SOUND_KEY_PREFIX)
        + symbolName;
    // A symbol without a mapped reveal sound stays silent.
    if (Audio::canSoundBeMapped(key))
        Audio::play(Audio::soundMap(key));
}

} // namespace casino
