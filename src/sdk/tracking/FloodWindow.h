#pragma once

#include "sdk/util/TimeUtil.h"

#include <deque>

namespace sdk {

/// Counts units over a sliding stretch of time, and refuses those beyond a limit.
class FloodWindow {
public:
    /// Records `count` units and gives how many of them did not fit. A limit or a length below 1 refuses nothing.
    int CheckFloodControl(int count, int max, int lengthInMilliseconds);

private:
    struct FloodWindowItem {
        int Count;
        DateTime Timestamp;
    };

    void RemoveOldFloodItems(DateTime now, int lengthInMilliseconds);

    std::deque<FloodWindowItem> items;
    int total = 0;
};

} // namespace sdk
