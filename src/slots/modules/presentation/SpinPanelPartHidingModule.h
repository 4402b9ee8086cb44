#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Keeps a part of the spin panel hidden on a machine that has no room for it. Whatever shows it again, a big win or
/// the end of a bonus, is followed by this; what it hides is the one step that each kind gives.
class SpinPanelPartHidingModule : public SlotModule {
public:
    bool needsToExecuteOnPreBigWin() override { return true; }
    Routine executeOnPreBigWin() override;
    bool needsToExecuteOnBonusGameEnded() override { return true; }
    Routine executeOnBonusGameEnded() override;

protected:
    void onStart() override { hide(); }
    virtual void hide() const = 0;
};

} // namespace casino
