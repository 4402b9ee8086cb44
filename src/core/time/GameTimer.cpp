/*
 * Measures all time as the distance from one starting moment, systemStartTime, which the first use
 * sets. A timer stores the clock reading at its start and subtracts it from later readings.
 * startSession pairs a Unix time with a clock reading, and currentTime adds what has passed since.
 * It must therefore run before timers are made from end dates, whereas timers given plain seconds
 * do not need it.
 */
#include "core/time/GameTimer.h"

#include "core/text/CommonText.h"
#include "platform/base/Format.h"
#include "platform/base/Rounding.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace casino {

namespace {

DateTime systemStartTime;
TimeSpan ssssAtSessionStart;

/// SSSS in exact ticks. A float would be off by whole seconds in a countdown of many months.
TimeSpan sessionClock()
{
    GameTimer::init();
    return Time::utcNow() - systemStartTime;
}

void forgetSystemStartTime()
{
    systemStartTime = {};
}

} // namespace

REGISTER_RESET(GameTimer);
REGISTER_SHUTDOWN(forgetSystemStartTime);

GameTimer::GameTimer(double seconds)
{
    GameTimer::startTimer(seconds);
}

Shared<GameTimer> GameTimer::createWithEndDateString(std::string_view dateTimeString)
{
    return makeShared<GameTimer>(convertDateTimeStringToSecondsFromNow(dateTimeString));
}

Shared<GameTimer> GameTimer::createWithEndDateTimestamp(int endDate)
{
    if (sessionStartTime == 0) {
        logError("GameTimer.createWithEndDateTimestamp() was called before GameTimer.startSession(). Results will be "
                 "inaccurate.");
    }
    // An end date in the past gives negative seconds, and so a timer that is expired from the
    // start. Without a session the error is only logged and the timer is still made.
    return makeShared<GameTimer>(static_cast<double>(endDate) - currentTime());
}

void GameTimer::startTimer(double timeSeconds)
{
    // Calling this again restarts the countdown from the present reading.
    startTime = sessionClock();
    this->timeSeconds = timeSeconds;
}

bool GameTimer::isExpired() const
{
    // Because the remainder is rounded up, 0.2 seconds left still count as 1, and the timer
    // expires just when the shown time reaches 0.
    return timeRemaining() < 1;
}

int GameTimer::timeRemaining() const
{
    // A 10-second timer after 3.4 seconds has 6.6 left and reports 7.
    return std::max(0, ceilToInt(timeSeconds - (sessionClock() - startTime).totalSeconds()));
}

std::string GameTimer::timeRemainingFormatted() const
{
    // The cache starts at -1, which timeRemaining never returns, so the first call always builds
    // the text. A restarted timer needs no clearing, since the text depends on the seconds alone.
    if (const int seconds = timeRemaining(); seconds != cachedFormattedTime) {
        cachedFormattedString = CommonText::secondsFormatted(seconds);
        cachedFormattedTime = seconds;
    }
    return cachedFormattedString;
}

std::string GameTimer::timeRemainingFormattedMS(float spacing) const
{
    if (const int seconds = timeRemaining(); seconds != cachedFormattedMSTime) {
        cachedFormattedMSString = CommonText::secondsFormattedMS(seconds, spacing);
        cachedFormattedMSTime = seconds;
    }
    return cachedFormattedMSString;
}

void GameTimer::init()
{
    // A default DateTime stands for "not set yet". Later calls must not move the start, or
    // readings held by running timers would no longer compare.
    if (systemStartTime == DateTime())
        systemStartTime = Time::utcNow();
}

float GameTimer::SSSS()
{
    return static_cast<float>(sessionClock().totalSeconds());
}

void GameTimer::startSession(int startTime)
{
    sessionStartTime = startTime != 0 ? startTime : truncateToInt(Time::utcNow().unixSeconds());
    // Taken together with sessionStartTime, so that currentTime counts from the same moment: a
    // start of 1000 and 12.7 seconds since then give 1012.
    ssssAtSessionStart = sessionClock();
}

int GameTimer::currentTime()
{
    return sessionStartTime + truncateToInt((sessionClock() - ssssAtSessionStart).totalSeconds());
}

int GameTimer::convertDateTimeStringToSecondsFromNow(std::string_view dateTimeString)
{
    if (sessionStartTime == 0) {
        logError("GameTimer.convertDateTimeStringToSecondsFromNow() was called before GameTimer.startSession(). "
                 "Results will be inaccurate.");
    }

    const std::optional<DateTime> moment = DateTime::tryParse(dateTimeString, DateTime::Zone::Local);
    if (!moment) {
        logError(formatText(
            "GameTimer.convertDateTimeStringToSecondsFromNow() failed with input string '{0}'.", dateTimeString));
        // A timer made from this value is already expired.
        return -1;
    }
    return truncateToInt(moment->unixSeconds() - currentTime());
}

void GameTimer::resetStaticClassData()
{
    // The start of the session clock is left alone, so timers that are already running keep
    // counting correctly.
    sessionStartTime = 0;
    ssssAtSessionStart = {};
}

} // namespace casino
