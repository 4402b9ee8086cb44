#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SceneObjectCacher;
class SlotEngine;

/// Plays an effect on each part that a large symbol splits into. The next spin waits until the last has played.
class SymbolSplitEffectModule : public SlotModule {
public:
    static void describe(Description<SymbolSplitEffectModule>& type);

    bool needsToExecuteAfterSymbolSplit() override { return true; }
    void executeAfterSymbolSplit(const Shared<SlotSymbol>& splittableSymbol) override;

    Ref<SceneObject> splitEffect;
    std::string SPLIT_EFFECT_ANIMATION;
    Ref<SceneObject> cachedSplitEffectHolder;

protected:
    void onCreate() override;
    Routine playAndReleaseSplitEffectInstance(Ref<SceneObject> splitEffectObject, Ref<Animator> splitEffectAnimator);

    Shared<SceneObjectCacher> splitEffectCacher;
    /// The effects still playing; the engine's flag is cleared only when the last of them ends.
    int effectsPlaying = 0;

private:
    /// The engine of the game in play: the free spins' while they run.
    Shared<SlotEngine> engineToHold() const;
};

} // namespace casino
