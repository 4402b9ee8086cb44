#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Keeps the spin panel's in-game charms meter hidden on a machine that has no room for it.
/// Whatever shows them again, a big win or the end of a bonus, is followed by this.
class HideCharmsMeterModule : public SlotModule {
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
