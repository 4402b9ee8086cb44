#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Puts a win-box animation over the spin panel's winnings display when the game starts, wherever the panel lays it.
class WinBoxAnimPlacementModule : public SlotModule {
public:
    static void describe(Description<WinBoxAnimPlacementModule>& type);

    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override { return true; }
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;

protected:
    Ref<SceneObject> winBoxAnim;
};

} // namespace casino
