#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/forced/ForcedOutcomeTables.h"

namespace casino {

class Gen10MoonEffect;

/// The moonlit base game: when the server names a symbol, the moon rises while the reels spin and every instance of
/// that symbol comes off the pool wild for the spin.
class Gen10 : public SlotBaseGame {
public:
    static void describe(Description<Gen10>& type);

    Routine prespin() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;
    void slotOutcomeEventCallback(Shared<JSON> data) override;
    void touchKey(KeyCode keyCode) override;

    Ref<Gen10MoonEffect> moonEffect;
    /// Set by the moon once it has chosen; from then on the target comes out wild.
    bool doWildReplacement = false;
    /// This spin's wild symbol, as the reels name it.
    std::string mutationTarget;
    static inline ForcedOutcomeTable wildMutationForcedOutcome;

protected:
    void onCreate() override;

private:
    Routine doWilds();
};

} // namespace casino
