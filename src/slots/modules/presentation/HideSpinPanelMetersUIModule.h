#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Keeps the spin panel's feature meters hidden on a machine whose own display stands where they would.
/// Whatever shows them again, a big win or the end of a bonus, is followed by this.
class HideSpinPanelMetersUIModule : public SlotModule {
public:
    bool needsToExecuteOnPreBigWin() override { return true; }
    Routine executeOnPreBigWin() override;
    bool needsToExecuteOnBonusGameEnded() override { return true; }
    Routine executeOnBonusGameEnded() override;

protected:
    void onStart() override { hide(); }

private:
    static void hide();
};

} // namespace casino
