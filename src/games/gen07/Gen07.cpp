/*
 * Fills in the hooks of the sliding transition with this machine's sounds, scenery and symbols,
 * and sets up the outcomes that the developer keys force. The hooks work in pairs on the same
 * objects: startTransition switches the butterfly effect off and showAfterBonus brings it back,
 * while hideSymbols and showSymbols both go through setSymbolAnimatorsActive. A step added to one
 * half of a pair needs its counterpart in the other.
 */
#include "games/gen07/Gen07.h"

#include "media/audio/Audio.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

REGISTER_COMPONENT(Gen07, SlidingTransitionBaseGame);

namespace {

// The tiers of the developer keys 1 to 6; key 7 forces the mega symbol's test with key 4's tier.
constexpr int FORCED_TIERS[6] = {690, 691, 692, 693, 694, 695};
constexpr int MEGA_ANIM_TEST_TIER = 693;

} // namespace

void Gen07::describe(Description<Gen07>& type)
{
    type.field("gameBackground", &Gen07::gameBackground)
        .field("butterflyAmbientEffect", &Gen07::butterflyAmbientEffect);
}

Gen07::Gen07()
    : SlidingTransitionBaseGame(
          {.slideTime = TRANSITION_SLIDE_TIME, .wingExpandTime = WING_EXPAND_TIME, .preFadeWait = PRE_FADE_WAIT})
{
    isTransitionComplete = true;
}

void Gen07::onCreate()
{
    SlidingTransitionBaseGame::onCreate();
    buildForcedOutcomes("gen07", FORCED_TIERS);
    MegaAnimTestOutcome = forcedTable("gen07", MEGA_ANIM_TEST_TIER, {5, 5, 5, 35, 1});
}

void Gen07::touchKey(KeyCode keyCode)
{
    // The place in this list decides the key, so M2LHS, the fourth entry, answers to key 4 and the
    // last entry to key 7.
    touchNumberKeys(keyCode, {&M1LHS, &M1Middle, &M1RHS, &M2LHS, &M3LHS, &M4LHS, &MegaAnimTestOutcome});
}

void Gen07::onOtherBonus()
{
    Audio::play(PICKEM_BONUS_SOUND);
}

void Gen07::beforeBonusEffects()
{
    Audio::play(FREE_SPIN_BONUS_SOUND);
}

void Gen07::startTransition()
{
    if (butterflyAmbientEffect)
        butterflyAmbientEffect->setActive(false);
    Audio::play(INTRO_SOUND, 0);
    Audio::switchMusicKey(FREE_SPIN_MUSIC, -1);
}

Ref<SceneObject> Gen07::fadingScenery() const
{
    // Hands over the background's parent, so the transition gets the group and not just the one
    // object; without a background it gets null.
    return gameBackground ? gameBackground->parent() : nullptr;
}

void Gen07::hideSymbols()
{
    setSymbolAnimatorsActive(false);
}

void Gen07::showSymbols()
{
    setSymbolAnimatorsActive(true);
}

void Gen07::showAfterBonus()
{
    if (butterflyAmbientEffect)
        butterflyAmbientEffect->setActive(true);
}

void Gen07::setSymbolAnimatorsActive(bool isActive)
{
    // Symbols without an animator are passed over.
    forEachSymbol([isActive](const Shared<SlotSymbol>& symbol) {
        if (symbol->animator())
            symbol->animator()->sceneObject()->setActive(isActive);
    });
}

} // namespace casino
