#pragma once

#include "core/Prelude.h"

#include <map>

namespace casino {

class JSON;

/// The multipliers of a bonus pay table's pool laid out as rows: each of its "items" goes into the row that its
/// "horizontal_sort_index" names, and each row is sorted from the lowest.
class MultiplierPoolTable {
public:
    /// `rows` are made even when no item falls into them, so that a row asked for reads as empty.
    static std::map<int, List<int>> rowsOf(const Shared<JSON>& pool, const List<int>& rows);
    /// The multiplier at that place, or `fallback` when the table has none there.
    static int valueAt(const std::map<int, List<int>>& table, int row, int position, int fallback = 1);
};

} // namespace casino
