#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class GameTimer;
class JSON;

/// Asks the server again for values whose time to live has run out.
class RefreshableData {
public:
    /// A group of values, named after the server's time-to-live field.
    struct RefreshableDataTimer {
        std::string name;
        Shared<GameTimer> timer;
        List<std::string> variables;
    };
    using Timers = OrderedMap<std::string, RefreshableDataTimer>;

    /// A group is either counting down or waiting for the server's reply.
    static Timers& timers();
    static Timers& pendingRefreshTimers();

    static void setDataTimer(const std::string& name, int timeToLive, const List<std::string>& vars);
    static bool hasExpired(const RefreshableDataTimer& timer);
    static void checkWaitTimer();
    /// Called every frame.
    static void update();
    static void onRefreshData(Shared<JSON> data);
    static void resetStaticClassData();
};

} // namespace casino
