#pragma once

namespace economy {

/// Counts the library's events for the economy service.
class TrackHelper {
public:
    // TODO(feature): the counts of a start-up are not sent yet; each of these records nothing.
    static void LogStartupNewUser() {}
    // TODO(feature): the counts of a start-up are not sent yet.
    static void LogStartupExistingUser() {}
    // TODO(feature): the counts of a start-up are not sent yet.
    static void LogStartupDifferentUser() {}
    // TODO(feature): the counts of a start-up are not sent yet.
    static void LogStartupWebUser() {}
};

} // namespace economy
