#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

class SlotOutcome;

/// One reevaluation of a spin, read into plain fields.
class ReevaluationSpinData {
public:
    static constexpr const char* FIELD_STATIC_REELS = "static_reels";
    static constexpr const char* FIELD_REEL_STOPS = "reevaluated_stops";
    static constexpr const char* FIELD_STICKY_SYMBOLS = "new_stickies";
    static constexpr const char* FIELD_STICKY_SC_SYMBOLS = "scatter_stickies";
    static constexpr const char* FIELD_REEVALUATED_MATRIX = "reevaluated_matrix";
    static constexpr const char* FIELD_OUTCOMES = "outcomes";
    static constexpr const char* PROPERTY_STICKY_SYMBOLS_COLUMN = "reel";
    static constexpr const char* PROPERTY_STICKY_SYMBOLS_ROW = "position";
    static constexpr const char* PROPERTY_STICK_SYMBOLS_NAME = "to_symbol";

    /// Throws a Fault when a list of stickies names a cell twice.
    explicit ReevaluationSpinData(const Shared<JSON>& reevaluationJson);

    bool hasSubOutcomes() const { return !subOutcomes.empty(); }
    void printData() const;

    /// Each reel once.
    List<int> staticReels;
    List<int> reelStops;
    StickySymbolMap stickySymbols;
    StickySymbolMap stickySCSymbols;
    SymbolMatrix reevaluatedMatrix;
    List<Shared<SlotOutcome>> subOutcomes;
};

} // namespace casino
