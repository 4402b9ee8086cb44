#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"

#include <string_view>

namespace casino {

/// A countdown in seconds, and the session clock from which the server's present time is derived.
///
/// Only the time that passes on the device counts, so features end on the server's schedule even when the device's
/// clock is set wrong.
class GameTimer : public Counted {
public:
    /// A constructor cannot reach an override, so a subclass that overrides startTimer calls it again from its own.
    explicit GameTimer(double seconds);

    static Shared<GameTimer> createWithEndDateString(std::string_view dateTimeString);
    static Shared<GameTimer> createWithEndDateTimestamp(int endDate);

    virtual void startTimer(double timeSeconds);
    virtual bool isExpired() const;
    /// Whole seconds, rounded up and never below 0.
    int timeRemaining() const;
    std::string timeRemainingFormatted() const;
    std::string timeRemainingFormattedMS(float spacing) const;

    /// Fixes the moment from which the session clock counts, if that has not happened yet.
    static void init();
    /// Seconds since that moment.
    static float SSSS();
    /// Takes the server's Unix time, or 0 to go by the device's.
    static void startSession(int startTime);
    /// The server's time, in Unix seconds.
    static int currentTime();
    /// Gives -1 for a text that cannot be read. A text without a zone is in the device's local time.
    static int convertDateTimeStringToSecondsFromNow(std::string_view dateTimeString);
    static void resetStaticClassData();

    /// The server's Unix time when the session started, or 0 before that.
    static inline int sessionStartTime = 0;

private:
    TimeSpan startTime;
    double timeSeconds = 0;

    // Labels ask for these texts every frame, and they change only once a second.
    mutable std::string cachedFormattedString;
    mutable int cachedFormattedTime = -1;
    mutable std::string cachedFormattedMSString;
    mutable int cachedFormattedMSTime = -1;
};

} // namespace casino
