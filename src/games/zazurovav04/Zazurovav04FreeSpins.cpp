#include "games/zazurovav04/Zazurovav04FreeSpins.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Zazurovav04FreeSpins, IndependentReelFreeSpinGame);

void Zazurovav04FreeSpins::setReelStopOrder()
{
    stopOrder = stopOrderTable();
}

StopOrder Zazurovav04FreeSpins::stopOrderTable()
{
    // Columns and their cells, in the order that they stop.
    constexpr int cellsOfColumn[] = {1, 1, 3, 3, 3};
    StopOrder order;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < cellsOfColumn[column]; ++row)
            order.push_back({{column, row, 0}});
    }
    return order;
}

} // namespace casino
