#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Marks a machine that takes part in missions; the game start is all it answers, and it does nothing there.
class MissionModule : public SlotModule {
public:
    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override { return true; }
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override {}
};

} // namespace casino
