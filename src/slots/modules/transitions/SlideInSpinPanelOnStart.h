#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Brings the game's spin panel up from below the screen when the game starts, rather than showing it at once.
class SlideInSpinPanelOnStart : public SlotModule {
public:
    static void describe(Description<SlideInSpinPanelOnStart>& type);

    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override { return true; }
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override { return true; }
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;

    float TIME_BEFORE_SLIDE = 0;
    float TIME_SLIDE_SPIN_PANEL = 0;
    float TIME_AFTER_SLIDE = 0;
};

} // namespace casino
