#pragma once

#include <string>
#include <string_view>

namespace casino {

/// A symbol's name in its parts: "R-", stem, size, "-TW", and ":" with a subsymbol. All but the stem are optional.
///
/// The size is the height with the letter of the row, then the width with the letter of the column: "WD-4B-3A" is the
/// second row and first column of a wild four high and three wide. The stem may end in a marker of the client's.
struct SymbolName {
    static constexpr const char* OUTCOME_MARKER = "_Outcome";
    static constexpr const char* FLATTENED_MARKER = "_Flattened";
    static constexpr const char* NO_ANIMATOR_MARKER = "_NoAnimator";
    static constexpr const char* WILD_MARKER = "_WILD";
    static constexpr const char* ACQUIRED_MARKER = "_Acquired";

    explicit SymbolName(std::string_view name);

    static std::string withoutMarkers(std::string_view name);

    std::string text() const;
    /// The stem and the size alone, which is what a template goes by.
    std::string sizedStem() const;
    bool isLarge() const { return height > 1 || width > 1; }
    bool isTopLeft() const { return row == 1 && column == 1; }

    SymbolName withStem(std::string newStem) const;
    /// The same symbol with this marker in place of any other.
    SymbolName withMarker(std::string_view marker) const;
    SymbolName partAt(int partRow, int partColumn) const;
    SymbolName asSingleCell() const;

    bool hasReplacedPrefix = false;
    std::string stem;
    /// Rows and columns count from 1.
    int height = 1;
    int row = 1;
    int width = 1;
    int column = 1;
    bool hasTriggerPostfix = false;
    std::string subsymbol;
};

} // namespace casino
