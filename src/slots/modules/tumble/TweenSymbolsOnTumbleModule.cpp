/*
 * Turns a symbol's slot index into a resting height and tweens it there, while the squash runs
 * beside the fall and the hit sound is scheduled. tumbleSymbolFromModule starts both routines
 * without waiting for them and then holds its caller for a fixed time.
 */
#include "slots/modules/tumble/TweenSymbolsOnTumbleModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(TweenSymbolsOnTumbleModule, SlotModule);

namespace {

/// The slot that rests at height 0; each slot above it stands one spacing higher.
constexpr int RESTING_SLOT = 3;
constexpr float DROP_TIME = 0.5f;
/// What each drop takes, however long its tween runs.
constexpr float DROP_LENGTH = 1.0f;
constexpr float HIT_SOUND_STEP = 0.1f;

} // namespace

void TweenSymbolsOnTumbleModule::describe(Description<TweenSymbolsOnTumbleModule>& type)
{
    type.field("tumbleSymbolHitAudioDelay", &TweenSymbolsOnTumbleModule::tumbleSymbolHitAudioDelay);
}

std::string TweenSymbolsOnTumbleModule::hitSoundKey(int reelID, int index)
{
    // Rows are counted from 1 in the key, so index 0 on reel 2 gives "tumble_symbol_hit_2_1".
    return TUMBLE_SYMBOL_HIT_SOUND_KEY_PREFIX + std::to_string(reelID) + "_" + std::to_string(index + 1);
}

Routine TweenSymbolsOnTumbleModule::tumbleSymbolFromModule(Shared<SlotSymbol> symbol, float offset)
{
    const int reelID = symbol->reel->reelID;
    // With a spacing of 2, index 1 rests at (3 - 1) * 2 = 4 and index 3 at 0. The spacing is
    // looked up by an index one below the reel id.
    const float y = static_cast<float>(RESTING_SLOT - symbol->index) * reelGame->getSymbolVerticalSpacingAt(reelID - 1);
    StartCoroutine(tumbleDown(symbol->index, DROP_TIME, Ease::OutBounce, y, {}, symbol));
    StartCoroutine(symbol->doTumbleSquashAndSquish());
    co_yield RuxoWaitForSeconds(DROP_LENGTH);
}

Routine TweenSymbolsOnTumbleModule::tumbleDown(int targetSymbolIndex, float speed, Ease type, float y,
    Delegate<void(Shared<SlotSymbol>)> onFinish, Shared<SlotSymbol> targetSymbol)
{
    const Ref<SymbolAnimator> display = targetSymbol->animator();
    if (!display || !display->sceneObject())
        co_return;
    // Handed over before the tween starts, so it is in place when onSymbolTweenComplete runs; an
    // empty delegate is not passed on.
    if (onFinish)
        display->setTweenFinishDelegateAndTargetSymbol(onFinish, targetSymbol);
    Tween::moveTo(
        display->sceneObject(), Axes::y(y), {.time = speed, .ease = type, .local = true, .onComplete = [display] {
                                                 // Tested again because the animator may be gone by
                                                 // the time the tween ends.
                                                 if (display)
                                                     display->onSymbolTweenComplete();
                                             }});
    Audio::playSoundMapOrSoundKeyWithDelay(
        hitSoundKey(targetSymbol->reel->reelID, targetSymbol->index), tumbleSymbolHitAudioDelay);
    co_yield RuxoWaitForSeconds(HIT_SOUND_STEP);
}

} // namespace casino
