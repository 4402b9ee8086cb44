#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// The rules of one symbol in all games: which symbols it stands in for, and what it multiplies a win by.
class SlotSymbolData {
public:
    explicit SlotSymbolData(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<SlotSymbolData> find(const std::string& key);
    static void resetStaticClassData();

    /// Whether the symbol in a cell, or a subsymbol that it carries, counts as the paying symbol. A cell that a wild
    /// overlay covers counts as any. The row is counted from the bottom.
    static bool isAMatch(const std::string& symbolName, const std::string& reelSymbolName, int column, int row);

    bool standsInFor(const std::string& baseName) const;

    std::string keyName;
    List<std::string> wildMatches;
    int multiplier = 1;
};

} // namespace casino
