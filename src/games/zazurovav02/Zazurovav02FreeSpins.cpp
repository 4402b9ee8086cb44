/*
 * Stops the fifteen cells of a five by three grid one at a time: rows 0, 1 and 2 of column 0, then
 * those of column 1, through to column 4.
 */
#include "games/zazurovav02/Zazurovav02FreeSpins.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Zazurovav02FreeSpins, IndependentReelFreeSpinGame);

void Zazurovav02FreeSpins::setReelStopOrder()
{
    stopOrder = stopOrderTable();
}

StopOrder Zazurovav02FreeSpins::stopOrderTable()
{
    constexpr int columns = 5;
    constexpr int rows = 3;
    StopOrder order;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            order.push_back({{column, row, 0}});
    }
    return order;
}

} // namespace casino
