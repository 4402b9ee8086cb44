#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Plays a hide effect over each winning symbol of a cascade before it goes, reel after reel.
class HideTumbleSymbolsModule : public SlotModule {
public:
    static void describe(Description<HideTumbleSymbolsModule>& type);

    bool needsToCleanUpWinningSymbolsInTumbleReel() override { return true; }
    Routine cleanUpWinningSymbolsInTumbleReel(Shared<SlotSymbol> symbol) override;

protected:
    Ref<SceneObject> hideAnimationTemplate;
    /// By reel, from the first; an empty key plays nothing.
    List<std::string> hideAnimationSoundsPerReel;
    float timeToWaitBeforeAnimationPerReel = 0.2f;
    float timeToWaitBeforeSymbolCleanUp = 0.5f;
    float timeToWaitAfterSymbolCleanUp = 0.5f;
};

} // namespace casino
