#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// A reel on which the trigger symbol lands gets an expanding wild overlay, turns wild, and stays wild for the rest of
/// the game: it stops silently, is no longer searched, and shows its overlay again at every spin.
class DeprecatedExpandingStickySymbolModule : public SlotModule {
public:
    static void describe(Description<DeprecatedExpandingStickySymbolModule>& type);

    static constexpr const char* TRIGGER_LAND_SOUND_KEY = "trigger_symbol";
    static constexpr const char* TRIGGER_EXPAND_SOUND_KEY = "expanding_symbol";

    bool needsToExecuteOnPreSpin() override;
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    void executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    Routine playTriggerAnimations();
    Routine expandAllTriggerSymbols();
    Routine expandTriggerOn(Shared<SlotReel> reel, bool playSound);

    /// By reel id less one.
    List<Ref<Animator>> wildOverlays = List<Ref<Animator>>(6);
    List<Ref<Animator>> swapOutSymbols = List<Ref<Animator>>(6);
    std::string TRIGGER_SYMBOL = "TW";
    std::string TRANSFORM_SYMBOL = "WD";
    float TIME_EXPAND_ANIMATION = 2.0f;

protected:
    void onCreate() override;

    bool isSticky(const Shared<SlotReel>& reel) const;
    Shared<SlotSymbol> firstTrigger(const Shared<SlotReel>& reel) const;

    List<bool> hasTrigger;
    List<bool> isTransforming;
};

} // namespace casino
