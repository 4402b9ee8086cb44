#pragma once

#include "slots/modules/cells/ReplacementCellWildModule.h"

namespace casino {

/// Cell wilds that stay: every cell ever presented turns wild again whenever the reels stop, for as long as the game
/// lasts, and its effect shows over the spinning reels.
class ReplacementCellStickyWildModule : public ReplacementCellWildModule {
public:
    static void describe(Description<ReplacementCellStickyWildModule>& type);

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    std::string replacementSymbolOverride;
    std::string symbolAmbientAnimation;
    bool isNotUsing1x1Symbol = false;
    Vec3 bottomOffset;
    Vec3 topOffset;

protected:
    /// A cell is kept once, however often it is named.
    bool rememberCell(const StandardMutation::ReplacementCell& cell) override;

private:
    void splitTallSymbolAround(const Shared<SlotSymbol>& symbol, const StandardMutation::ReplacementCell& cell);
};

} // namespace casino
