/*
 * Holds the cell arithmetic and the device check for grids in which each cell is a reel. It keeps
 * no state.
 */
#include "slots/games/layered/IndependentReels.h"

#include "sdk/services/DeviceInfo.h"

namespace casino {

StopOrder IndependentReels::cellStopOrder(const List<int>& layers)
{
    constexpr int cells = 25;
    constexpr int rows = 5;
    StopOrder order;
    for (int cell = 0; cell < cells; ++cell) {
        List<StopInfo> group;
        // Cell 7 is reel 1, row 2; with layers 0 and 1 its group is {1, 2, 0} and {1, 2, 1}.
        for (const int layer : layers)
            group.push_back({cell / rows, cell % rows, layer});
        order.push_back(group);
    }
    return order;
}

bool IndependentReels::mayCacheSymbols()
{
    const std::string model = sdk::DeviceInfo::DeviceModel();
    // The model has to match exactly; any other string allows caching.
    return model != "Amazon KFOT" && model != "Amazon KFTT";
}

std::optional<int> IndependentReels::rootIndexOf(int reelID, int row, const OrderedMap<int, List<int>>& sizes)
{
    const List<int>* column = sizes.find(reelID);
    if (!column || !column->hasIndex(row))
        return std::nullopt;
    int index = 0;
    for (const auto& [earlier, cells] : sizes) {
        // Compares the keys instead of stopping at the column, so the order of the map does not
        // matter.
        if (earlier < reelID)
            index += cells.count();
    }
    for (int before = 0; before < row; ++before)
        index += (*column)[before];
    return index;
}

} // namespace casino
