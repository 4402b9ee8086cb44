/*
 * Adds a character's animations to the multiplier reel's sounds. Creation turns the template's
 * list into a map from symbol name to animator state, which both the reel-stop reaction and the
 * bonus-acquired effect consult. The symbol lookup, the multiplier condition for the reel-stop
 * hook and the bonus symbol's own effect are inherited.
 */
#include "slots/modules/multipliers/ZuvarIdiziMultiplierReelModule.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(ZuvarIdiziMultiplierReelModule, MultiplierReelAnimationModule);

void SallyAnimationInfo::describe(Description<SallyAnimationInfo>& type)
{
    type.field("symbolName", &SallyAnimationInfo::symbolName)
        .field("animationName", &SallyAnimationInfo::animationName);
}

void ZuvarIdiziMultiplierReelModule::describe(Description<ZuvarIdiziMultiplierReelModule>& type)
{
    using Module = ZuvarIdiziMultiplierReelModule;
    type.field("character", &Module::character)
        .field("spinAnim", &Module::spinAnim)
        .field("idleAnim", &Module::idleAnim)
        .field("charaterAnimationInfo", &Module::charaterAnimationInfo)
        .field("SPIN_ANIM_LENGTH_OVERRIDE", &Module::SPIN_ANIM_LENGTH_OVERRIDE)
        .field("PRE_BONUS_WAIT", &Module::PRE_BONUS_WAIT);
}

void ZuvarIdiziMultiplierReelModule::onCreate()
{
    MultiplierReelAnimationModule::onCreate();
    // Can be null, so `executeOnPreSpin` tests it before asking for the spin music.
    baseReelGame = reelGame.as<SlotBaseGame>();
    for (const SallyAnimationInfo& info : charaterAnimationInfo)
        symbolToAnim.set(info.symbolName, info.animationName);
}

Routine ZuvarIdiziMultiplierReelModule::executeOnPreSpin()
{
    if (baseReelGame)
        baseReelGame->playSpinMusic();
    if (spinAnim.empty())
        co_return;
    // Started without waiting: the hook lasts `SPIN_ANIM_LENGTH_OVERRIDE` seconds, whatever the
    // length of the animation, which carries on to idle by itself.
    StartCoroutine(playAnimationAndReturnToIdle(spinAnim));
    Audio::play(Audio::soundMap(SPECIAL_REEL_SPIN_START_SOUND_KEY));
    co_yield RuxoWaitForSeconds(SPIN_ANIM_LENGTH_OVERRIDE);
}

Routine ZuvarIdiziMultiplierReelModule::executeOnReelsStoppedCallback()
{
    const Shared<SlotSymbol> symbol = multiplierSymbol();
    if (!symbol)
        co_return;
    // In free spins a bonus symbol plays its own effect here and the character does not react. In
    // other games it takes the character's path like the rest.
    if (symbol->serverName() == BONUS_SYMBOL && reelGame->isFreeSpinGame())
        co_yield StartCoroutine(playBonusSymbolEffect());
    else
        co_yield StartCoroutine(playCharacterAnimation(symbol));
}

Routine ZuvarIdiziMultiplierReelModule::playCharacterAnimation(Shared<SlotSymbol> symbol)
{
    const std::string name = symbol->serverName();
    const std::string* state = symbolToAnim.find(name);
    // Tested before the sound, so a symbol without a state gets neither reveal sound nor reaction.
    if (name == "BL" || !state)
        co_return;
    playMultiplierSymbolSound(name);
    co_yield StartCoroutine(playAnimationAndReturnToIdle(*state));
}

Routine ZuvarIdiziMultiplierReelModule::playAnimationAndReturnToIdle(std::string animationName)
{
    // Waiting matters here: playing idle at once would cut the animation short.
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(character, animationName));
    character->play(idleAnim);
}

Routine ZuvarIdiziMultiplierReelModule::executePlayBonusAcquiredEffectsOverride()
{
    // The three steps run in sequence: the symbol's effect, the character's reaction if one is
    // mapped, then the pause. The reaction is not followed by idle, unlike the one at reel stop.
    co_yield StartCoroutine(playBonusSymbolEffect());
    // Without a reaction of its own to the bonus symbol the character simply waits for the bonus.
    if (const std::string* reaction = symbolToAnim.find(BONUS_SYMBOL))
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(character, *reaction));
    co_yield RuxoWaitForSeconds(PRE_BONUS_WAIT);
}

} // namespace casino
