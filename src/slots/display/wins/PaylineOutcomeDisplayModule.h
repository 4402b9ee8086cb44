#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "slots/data/PayTable.h"
#include "slots/display/wins/OutcomeDisplayBaseModule.h"

namespace casino {

class MultiplierPayBoxDisplayModule;
class Payline;
class PaylineScript;
class PaylineSet;
class ReelGame;
class SlotOutcome;

/// Shows line wins: first all their lines at once, as a cascade, and then each with its frames, message and sounds.
///
/// A line's reels count from the left edge of the game's spotlight, and its rows from the bottom.
class PaylineOutcomeDisplayModule : public OutcomeDisplayBaseModule {
public:
    /// By reel, then by row.
    using CellGrid = List<List<bool>>;

    /// For each boxed reel, the further cells of a tall symbol below ("over") and above ("under") the winning one.
    struct BoxExtents {
        List<int> over;
        List<int> under;
    };

    static constexpr const char* RESOURCE_PATH = "Templates/Slots/Payline/Payline";
    static constexpr float PAYLINE_CASCADE_PAUSE_TIME = 0.8f;

    /// Builds an invisible payline for each line win of the list.
    void setupPaylineOutcomes(const List<Shared<SlotOutcome>>& outcomeList);
    void resetPaylineDictionary();

    /// Without any line it calls back as failed, and gives false.
    bool displayPaylineCascade(const GenericDelegate& doneCallback, const GenericDelegate& failedCallback);
    void playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound) override;
    Routine displayFinish() override;
    void clearOutcome() override;
    void hideLines() override { setLinesVisible(false); }
    void showLines() override { setLinesVisible(true); }
    std::string getLogText() const;
    /// Each drawn payline under the line win that it shows, in the order they were built.
    const OrderedMap<Shared<SlotOutcome>, Ref<PaylineScript>>& drawnPaylinesByWin() const
    {
        return _paylineDisplayDictionary;
    }

    /// From the left. None when the set, the line or the win is unknown.
    static std::optional<List<int>> getWinningReels(
        const Shared<SlotOutcome>& outcome, const Shared<PayTable>& paytable, const Shared<PaylineSet>& paylineSet);
    static std::optional<List<int>> getWinningReels(
        const Shared<SlotOutcome>& outcome, const Shared<PayTable>& paytable, const std::string& paylineSet);
    /// At least 6 reels by 4 rows, and larger for a larger machine. None if a win has no payline.
    std::optional<CellGrid> getWinningPositions(const List<Shared<SlotOutcome>>& outcomeList) const;
    Symbols getSetOfWinningSymbols(const Shared<SlotOutcome>& outcome) override;
    Symbols getSymbolsInPayLine(const Shared<SlotOutcome>& outcome, const Shared<Payline>& line) const;
    BoxExtents getPaylineBoxOverUnder(
        const Ref<ReelGame>& reelgame, const List<int>& positions, const List<int>& boxedReels, int layer) const;

private:
    struct Cell {
        int reel = 0;
        int row = 0;
    };

    /// The lines of independent reels count their rows from the top.
    List<int> rowsOf(const Payline& line) const;
    List<Cell> winningCellsOf(const Shared<SlotOutcome>& outcome, const List<int>& rows) const;
    /// Empty for a reel that the machine lacks.
    Symbols columnOf(int reel, int layer) const;
    List<Ref<PaylineScript>> drawnPaylines() const;
    void buildPayline(const Shared<SlotOutcome>& outcome, const List<int>& boxedReels, int paylineIndex);
    Routine paylineCascadeFade(float pause, GenericDelegate doneCallback);
    int lineNumberOf(const Shared<SlotOutcome>& outcome, const Payline& line) const;
    void playLineSounds(const Symbols& symbolsOnLine, const PayTable::LineWin& lineWin);
    void playMajorSounds(const std::string& symbol, const Ref<MultiplierPayBoxDisplayModule>& multiplierBox);
    void animateLine(const Shared<SlotOutcome>& outcome, const List<int>& rows);
    void setLinesVisible(bool isVisible);

    Ref<ReelGame> activeGame;
    OrderedMap<Shared<SlotOutcome>, Ref<PaylineScript>> _paylineDisplayDictionary;
    bool _paylineCascadeActive = false;
};

} // namespace casino
