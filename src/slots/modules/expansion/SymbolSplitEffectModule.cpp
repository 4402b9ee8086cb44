/*
 * Plays a pooled animation on each symbol handed over after a split and keeps the engine's
 * effectInProgress flag up until the last one has ended. executeAfterSymbolSplit raises the flag
 * and a shared count, then starts one routine per effect without waiting for it. That routine
 * waits for the animation, lowers the count and hands the instance back to the cacher made in
 * onCreate.
 */
#include "slots/modules/expansion/SymbolSplitEffectModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(SymbolSplitEffectModule, SlotModule);

void SymbolSplitEffectModule::describe(Description<SymbolSplitEffectModule>& type)
{
    type.field("splitEffect", &SymbolSplitEffectModule::splitEffect)
        .field("SPLIT_EFFECT_ANIMATION", &SymbolSplitEffectModule::SPLIT_EFFECT_ANIMATION)
        .field("cachedSplitEffectHolder", &SymbolSplitEffectModule::cachedSplitEffectHolder);
}

void SymbolSplitEffectModule::onCreate()
{
    splitEffectCacher = makeShared<SceneObjectCacher>(splitEffect);
    SlotModule::onCreate();
    // A holder set in the inspector is kept; otherwise one is made under the reel game, so
    // finished effects have a parent that isn't a symbol.
    if (!cachedSplitEffectHolder)
        cachedSplitEffectHolder = SceneObject::create("Cached Split Effect Holder", reelGame->transform());
}

Shared<SlotEngine> SymbolSplitEffectModule::engineToHold() const
{
    if (const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance(); freeSpins && freeSpins->engine)
        return freeSpins->engine;
    if (const Held<SlotBaseGame> baseGame = SlotBaseGame::instance())
        return baseGame->engine;
    // A reel game that is neither, such as a bonus's own reels, holds its own next spin.
    return reelGame ? reelGame->engine : nullptr;
}

void SymbolSplitEffectModule::executeAfterSymbolSplit(const Shared<SlotSymbol>& splittableSymbol)
{
    // This leaves before the flag and the count are touched, because no routine would start to
    // lower them again.
    if (!splitEffect || !splittableSymbol)
        return logWarning(
            "Module is missing an effect to play. Set it in the inspector. Your symbol could also be null");
    if (const Shared<SlotEngine> engine = engineToHold())
        engine->effectInProgress = true;
    // Counted even when no engine was found, since the routine takes one off per call. Three
    // overlapping effects count down 2, 1, 0, and the flag drops at 0.
    ++effectsPlaying;

    const Ref<SceneObject> instance = splitEffectCacher->getInstance();
    // The parent is set first because the position and scale below are local to it; a reused
    // instance may still carry values from its last symbol.
    instance->transform()->setParent(splittableSymbol->transform());
    instance->transform()->setLocalPosition(Vec3::zero());
    instance->transform()->setLocalScale(splitEffect->transform()->localScale());
    instance->setActive(true);
    StartCoroutine(
        playAndReleaseSplitEffectInstance(instance, instance->componentInChildren<Animator>(Include::Inactive)));
}

Routine SymbolSplitEffectModule::playAndReleaseSplitEffectInstance(
    Ref<SceneObject> splitEffectObject, Ref<Animator> splitEffectAnimator)
{
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(splitEffectAnimator, SPLIT_EFFECT_ANIMATION));
    // Effects overlap; the next spin may go only when none of them is left.
    if (--effectsPlaying == 0) {
        if (const Shared<SlotEngine> engine = engineToHold())
            engine->effectInProgress = false;
    }
    // Moved off the symbol before release, so that the idle instance doesn't move or go away with
    // it.
    splitEffectObject->transform()->setParent(cachedSplitEffectHolder->transform());
    splitEffectCacher->releaseInstance(splitEffectObject);
}

} // namespace casino
