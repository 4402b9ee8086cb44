#pragma once

namespace casino {

/// Starts the crash reporter.
// TODO(crash reports): the start-up and the message entry point are missing.
class CrittercismInit {
public:
    /// Set when the app was opened from a local notification.
    static inline bool logLocalNotifStats = false;
};

} // namespace casino
