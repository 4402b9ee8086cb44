#pragma once

#include "slots/display/SpinPanel.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Swaps the spin panels with a short slide: to the free-spin panel as the free spins are shown, and back to the
/// normal one when the bonus ends. Either way may instead switch in place.
class SpinPanelFreeSpinsSlideModule : public SlotModule {
public:
    static void describe(Description<SpinPanelFreeSpinsSlideModule>& type);

    static constexpr float SWAP_SECONDS = 0.5f;

    bool needsToExecuteOnBonusGameEndedSync() override { return true; }
    Routine executeOnBonusGameEndedSync() override;
    bool isConnectedToBonusGameEndedSync() const override { return true; }
    bool needsToExecuteBeforeFreeSpinsIsShown() override { return true; }
    Routine executeBeforeFreeSpinsIsShown() override;

    bool slideToFreespins = true;
    bool slideToBase = true;

private:
    Routine swapOrShow(SpinPanel::Type type, bool isSliding, SpinPanel::SpinPanelSlideOutDirEnum direction);
};

} // namespace casino
