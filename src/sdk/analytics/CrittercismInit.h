#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace casino {

/// Starts the crash reporter, and forwards logged errors and warnings to the server and the counters.
class CrittercismInit : public platform::Component {
public:
    static constexpr int LOG_FLOODING_THRESHOLD = 100;

    static void checkLogLocalNotifStats(bool value) { logLocalNotifStats = value; }
    static void logHandler(const std::string& name, const std::string& stack, platform::LogLevel type);

    /// Set when the app was opened from a local notification.
    static inline bool logLocalNotifStats = false;

protected:
    void onCreate() override;
};

} // namespace casino
