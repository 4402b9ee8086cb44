#pragma once

#include "slots/data/PayTable.h"
#include "slots/display/wins/OutcomeDisplayBaseModule.h"

namespace casino {

class SlotOutcome;

/// Shows a scatter win by animating its symbols, wherever they lie.
class ScatterOutcomeDisplayModule : public OutcomeDisplayBaseModule {
public:
    void playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound) override;
    Routine displayFinish() override;
    Symbols getSetOfWinningSymbols(const Shared<SlotOutcome>& outcome) override;
    /// Empty for a win that the pay table lacks.
    List<std::string> getWinningSymbolNames(const Shared<SlotOutcome>& outcome) const;
    std::string getLogText() const { return _outcome ? "SCATTER Result Animating\n" : ""; }

private:
    void addFreeSpins(int count);
    const PayTable::ScatterWin* scatterWinOf(const Shared<SlotOutcome>& outcome) const;
    Symbols visibleSymbols() const;
    void animateSymbolsNamed(const List<std::string>& names);

    /// The win whose free spins were added last.
    Shared<SlotOutcome> spinsAddedFor;
};

} // namespace casino
