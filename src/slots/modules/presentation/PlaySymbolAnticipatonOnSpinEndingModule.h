#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Plays a symbol's anticipation as each reel comes to rest on it, right after the engine's anticipation sound, and
/// then an effect over that reel once every anticipation has played.
class PlaySymbolAnticipatonOnSpinEndingModule : public SlotModule {
public:
    static void describe(Description<PlaySymbolAnticipatonOnSpinEndingModule>& type);

    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    Routine playSymbolAnticipationsOnReel(Shared<SlotReel> reel);
    void onAnticipationAnimationDone(Shared<SlotSymbol> symbol);

    std::string symbolToAnimate;
    bool includeMegaSymbols = false;
    bool shouldBlockNextSpin = false;
    /// By reel index, from 0.
    List<Ref<Animator>> reelAnimationEffects;
    List<std::string> reelAnimationEffectAnimNames;
    int numberOfPlayingAnticipationAnimations = 0;

protected:
    bool isNamed(const Shared<SlotSymbol>& symbol) const;
};

} // namespace casino
