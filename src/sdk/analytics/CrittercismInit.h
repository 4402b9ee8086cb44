#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

#include <exception>

namespace casino {

/// Starts the crash reporter, and forwards logged errors and warnings to the server and the counters.
class CrittercismInit : public platform::Component {
public:
    /// The settings key of the app's id at the crash-reporting service.
    static constexpr const char* CrittercismAppID = "crash_reports_app_id";
    static constexpr int LOG_FLOODING_THRESHOLD = 100;

    static void checkLogLocalNotifStats(bool value) { logLocalNotifStats = value; }
    static void logHandler(const std::string& name, const std::string& stack, platform::LogLevel type);
    /// Reports an exception that nothing caught, whatever thread it ended.
    static void exceptionHandler(const std::exception_ptr& exception);

    /// Set when the app was opened from a local notification.
    static inline bool logLocalNotifStats = false;

protected:
    void onCreate() override;
};

} // namespace casino
