#pragma once

#include "bonus/transitions/BonusGameTransitionBaseNonModule.h"

namespace casino {

struct AlphaRestoreData;
class ReelGameBackground;

/// Fades the parts of a bonus in, each to the alpha that it was made with.
class BonusGameFadeInGameNonModule : public BonusGameTransitionBaseNonModule {
public:
    static void describe(Description<BonusGameFadeInGameNonModule>& type);

    void doTransition() override;
    Routine doFade();
    /// For animation events. Nothing else brings hidden wings back.
    void fadeInObjects(float fadeAmount);
    void onFadeComplete();

    List<Ref<SceneObject>> bonusSceneObjectsToFade;
    /// Hidden until the fade has ended.
    List<Ref<SceneObject>> bonusSceneObjectsToActivate;
    Ref<ReelGameBackground> background;
    float TRANSITION_FADE_TIME = 0;
    float PRE_FADE_WAIT_TIME = 0;
    bool includeWingsInFade = false;
    bool shouldFadeSymbols = false;
    bool transitionStartsInOtherModule = true;
    bool isTransitionComplete = false;

protected:
    void onStart() override;

private:
    void hideParts();
    /// Records the alphas of the parts from that index on, then hides them.
    void hidePartsFrom(int first);
    Routine hideSymbolsOnceDealt();
    void addSymbolsToFade();
    void setPartsAlpha(float alpha);
    void setWingsAlpha(float alpha);
    static void setAlpha(const Ref<SceneObject>& part, float alpha);

    /// One for each part to fade, at the same index: the alphas of its materials, and of the widgets and texts that
    /// draw most of our parts (a symbol among them).
    List<Shared<AlphaRestoreData>> fadeObjectAlphaMaps;
    /// The free spins' reels are yet to be dealt, and their symbols to be hidden.
    bool isWaitingForSymbols = false;
};

} // namespace casino
