#pragma once

#include "slots/data/mutations/FreeSpinBattleMultiplier.h"
#include "slots/data/mutations/IndependentReelExpansionMutation.h"
#include "slots/data/mutations/MutationBase.h"
#include "slots/data/mutations/ReelToReelMutation.h"
#include "slots/data/mutations/Reveal.h"

namespace casino {

/// The record of most mutation types. Each type fills a few of its fields and leaves the others empty.
///
/// Reels and rows count from 0, rows from the bottom, unless a field says otherwise.
class StandardMutation : public MutationBase {
public:
    static constexpr int GRID_SIZE = 10;

    struct ReplacementCell {
        int reelIndex = 0;
        int symbolIndex = 0;
        std::string replaceSymbol;
    };

    struct Pick {
        int64_t credits = 0;
        int multiplier = 0;
        int freespins = 0;
    };

    explicit StandardMutation(const Shared<JSON>& mutation);

    List<int> reels;
    std::string symbol;
    std::string replaceSymbol;
    /// It takes effect before the reels stop.
    bool isPreEndMutation = false;

    // Whole reels.
    List<List<int>> mutatedReels;
    List<std::string> mutatedSymbols;
    std::string mutateToSymbol;
    List<int> reelsToMutate;
    List<int> featureReels;
    List<IndependentReelExpansionMutation::IndependentReelExpansion> symbolRandomReelExpanderData;
    ReplacementMap normalReplacementSymbolMap;
    ReplacementMap megaReplacementSymbolMap;

    // Cells.
    List<ReplacementCell> replacementCells;
    List<ReplacementCell> mutatedReplacementCells;
    List<ReplacementCell> removedReplacementCells;
    List<ReplacementCell> movingStickySymbolList;
    /// Reel to rows, both counted from 1, like the corner of the block that they make.
    OrderedMap<int, List<int>> singleSymbolLocations;
    int topLeftColumnIndex = 9999;
    int topLeftRowIndex = -1;
    int totalNumberOfMutations = 0;

    // Trigger wilds.
    bool isTWmutation = false;
    /// By reel and row; empty where nothing changes.
    List<List<std::string>> triggerSymbolNames;
    List<ReplacementCell> twTriggeredSymbolList;
    List<ReplacementCell> twMutatedSymbolList;
    List<ReelToReelMutation> fromMutations;
    List<ReelToReelMutation> toMutations;

    // Awards.
    int numberOfFreeSpinsAwarded = 0;
    int64_t creditsAwarded = 0;
    int creditsMultiplier = 0;
    int numberOfSymbolsCollected = 0;
    int64_t initialJackpotValue = 0;
    int64_t currentJackpotValue = 0;
    int64_t reinitializedJackpotValue = 0;
    List<Shared<Reveal>> reveals;
    Shared<Pick> pickSelected;
    List<Shared<Pick>> picksUnselected;
    bool didWin = false;
    std::optional<FreeSpinBattleMultiplier> freeSpinBattleMutliplierData;

private:
    void readSpotlight(const JSON& mutation);
    void readAdvancedReplacement(const JSON& mutation);
    void readCellReplacement(const JSON& mutation);
    void readMatrixReplacement(const JSON& mutation);
    void readVerticalWilds(const JSON& mutation);
    void readTriggerReplacement(const JSON& mutation);
    void readLinkingWilds(const JSON& mutation);
    void readSymbolReplacement(const JSON& mutation);
    void readReelExpansion(const JSON& mutation);
    void readLocking(const JSON& mutation);
    void readSlidingStickies(const JSON& mutation);
    void readExpandingSticky(const JSON& mutation);
    void readWildPicks(const JSON& mutation);
    void readAwardPicks(const JSON& mutation);
    void readWildTransfer(const JSON& mutation);
    void readReelToReelTransfer(const JSON& mutation);
    void readJackpotMultiplier(const JSON& mutation);
    void readBattleMultiplier(const JSON& mutation);
    void readBattleMode(const JSON& mutation);

    void readReveals(const List<Shared<JSON>>& entries);
    void setTriggerSymbols(const List<ReplacementCell>& cells);
};

} // namespace casino
