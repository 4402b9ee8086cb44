#pragma once

#include "core/Prelude.h"

namespace casino {

class RuxoCoroutineBehaviour;
class SlotSymbol;

/// What the cascade machines do to the screen around a bonus: the top bar and the spin panel slide away while the
/// symbols hide, and all of it comes back behind the bonus game.
class BonusScreenSlides {
public:
    using SymbolGrid = List<List<Shared<SlotSymbol>>>;

    static constexpr float PANEL_SLIDE_TIME = 2.0f;
    static constexpr float TOP_BAR_SLIDE_TIME = 0.5f;

    /// The panel's slide takes its full time, or the share of it that the panel's wings cover of the screen.
    static float spinPanelSlideTime();
    static float spinPanelSlideTime(const Ref<Transform>& wingsBackground);
    /// Starts the normal spin panel's slide down, when there is a panel; nothing waits for it.
    static void slideSpinPanelOut(RuxoCoroutineBehaviour& host);
    /// The top bar's slide up. Nothing when there is no top bar.
    static Routine slideTopBarOut();
    /// The top bar and the normal spin panel back where they were.
    static void restorePanelPositions();

    /// The spin's bonus outcomes hold free spins.
    static bool hasWonFreeSpins();

    /// Shows or hides each symbol's own animator object; covered parts of a large symbol have none and are passed
    /// over.
    static void setAnimatorsActive(const SymbolGrid& symbols, bool isActive);
    /// Starts the outcome animation of every bonus symbol, not waiting for any.
    static void animateBonusSymbols(const SymbolGrid& symbols);
    /// Shows or hides each symbol whole: a part of a large symbol the symbol that it belongs to.
    static void setSymbolsActive(const SymbolGrid& symbols, bool isActive);
};

} // namespace casino
