/*
 * Groups a pool's multipliers into rows and reads them back by row and position.
 */
#include "bonus/outcomes/MultiplierPoolTable.h"

#include "core/json/JSON.h"

#include <algorithm>

namespace casino {

std::map<int, List<int>> MultiplierPoolTable::rowsOf(const Shared<JSON>& pool, const List<int>& rows)
{
    std::map<int, List<int>> table;
    for (const int row : rows)
        table[row] = {};
    if (pool) {
        // An index that is not in `rows` makes a row of its own.
        for (const Shared<JSON>& item : pool->getJsonArray("items"))
            table[item->getInt("horizontal_sort_index")].push_back(item->getInt("multiplier"));
    }
    // Items 5, 2, 3 of one row become 2, 3, 5, so valueAt() gives 2 for position 0.
    for (auto& [row, values] : table)
        std::ranges::sort(values);
    return table;
}

int MultiplierPoolTable::valueAt(const std::map<int, List<int>>& table, int row, int position, int fallback)
{
    const auto found = table.find(row);
    return found != table.end() && found->second.hasIndex(position) ? found->second[position] : fallback;
}

} // namespace casino
