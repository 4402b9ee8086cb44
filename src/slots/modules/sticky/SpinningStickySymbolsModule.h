#pragma once

#include "slots/data/mutations/StandardMutation.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Locks cells of independent reels to a symbol that spins with them: every symbol that a locked cell sets up, as it
/// spins and as it stops, turns into the cell's symbol. The next free spin's outcome is read ahead, so that cells it
/// frees spin freely and cells it changes already show their new symbol.
class SpinningStickySymbolsModule : public SlotModule {
public:
    static void describe(Description<SpinningStickySymbolsModule>& type) {}

    static constexpr const char* MUTATION_TYPE = "symbol_locking_with_mutating_symbols";

    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;

protected:
    using Cell = StandardMutation::ReplacementCell;

    /// In the order that they were locked.
    List<Cell> replacementCells;
    /// The cell that the last symbol-setup test found.
    std::optional<Cell> currentCell;

private:
    void lookAhead();
};

} // namespace casino
