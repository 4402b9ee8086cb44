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
    /// Takes one refreshed value out of the reply's fields.
    using FieldReader = void (*)(const JSON& fields, const std::string& key);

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

    /// A value other than a group's time to live is read by the feature that owns it, which registers its reader in
    /// its own file with REGISTER_REFRESHED_FIELD. A second reader of one key is a Fault.
    static bool addFieldReader(const std::string& key, FieldReader read);
};

} // namespace casino

/// Registers the function as the reader of the refreshed value of that key.
#define REGISTER_REFRESHED_FIELD(key, function)                                                                        \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(refreshedField) =                                               \
        ::casino::RefreshableData::addFieldReader(key, function)
