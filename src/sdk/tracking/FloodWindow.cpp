#include "sdk/tracking/FloodWindow.h"

#include <algorithm>

namespace sdk {

int FloodWindow::CheckFloodControl(int count, int max, int lengthInMilliseconds)
{
    if (lengthInMilliseconds < 1)
        return 0;
    const DateTime now = TimeUtil::wallClock();
    RemoveOldFloodItems(now, lengthInMilliseconds);

    const int accepted = max < 1 ? count : std::clamp(max - total, 0, count);
    if (accepted > 0) {
        items.push_back({accepted, now});
        total += accepted;
    }
    return count - accepted;
}

void FloodWindow::RemoveOldFloodItems(DateTime now, int lengthInMilliseconds)
{
    while (!items.empty() && (now - items.front().Timestamp).totalMilliseconds() > lengthInMilliseconds) {
        total -= items.front().Count;
        items.pop_front();
    }
}

} // namespace sdk
