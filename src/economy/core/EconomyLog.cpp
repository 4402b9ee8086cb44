/*
 * Builds timestamped log lines and passes them on through two switches. EconomyLog tests mEnabled
 * before a line is built, then QorvexEconomyDebug tests showDebugMessages before the platform's
 * log is called, so a line appears when both are on. The overloads that take an exception add its
 * type and text to the message and then follow the same path.
 */
#include "economy/core/EconomyLog.h"

#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/engine/Time.h"

namespace economy {

using namespace platform;

void QorvexEconomyDebug::Log(const std::string& message)
{
    if (showDebugMessages)
        logInfo(message);
}

void QorvexEconomyDebug::LogWarning(const std::string& message)
{
    if (showDebugMessages)
        logWarning(message);
}

void QorvexEconomyDebug::LogError(const std::string& message)
{
    if (showDebugMessages)
        logError(message);
}

void EconomyLog::EnableLogging()
{
    mEnabled = true;
    // This goes straight to the platform's log, as the usual path would drop it while
    // showDebugMessages is off. Logging stays enabled, so lines appear once that switch is on.
    if (!QorvexEconomyDebug::showDebugMessages)
        logWarning("Attempted to enable Economy logging when QDK logging is off.  QDK logging must be enabled for "
                   "Economy Logs to appear.");
}

void EconomyLog::DisableLogging()
{
    mEnabled = false;
}

std::string EconomyLog::displayTime()
{
    // The full English date and time, with milliseconds after the seconds.
    return Time::utcNow().toLocalTime().toString("dddd, MMMM d, yyyy h:mm:ss.fff tt");
}

std::string EconomyLog::line(const std::string& tag, const std::string& msg)
{
    return displayTime() + ": " + tag + ": " + msg;
}

std::string EconomyLog::withTrace(const std::string& msg, const std::exception& t)
{
    // As std::exception is polymorphic, typeid on the reference gives the object's actual class.
    return msg + "\n" + typeName(typeid(t)) + ": " + t.what();
}

void EconomyLog::d(const std::string& tag, const std::string& msg)
{
    // Debug lines have no level of their own and come out as information.
    i(tag, msg);
}

void EconomyLog::i(const std::string& tag, const std::string& msg)
{
    if (mEnabled)
        QorvexEconomyDebug::Log(line(tag, msg));
}

void EconomyLog::w(const std::string& tag, const std::string& msg)
{
    if (mEnabled)
        QorvexEconomyDebug::LogWarning(line(tag, msg));
}

void EconomyLog::w(const std::string& tag, const std::string& msg, const std::exception& t)
{
    // The trace text is built even when logging is off, since the switch is tested inside this
    // call.
    w(tag, withTrace(msg, t));
}

void EconomyLog::e(const std::string& tag, const std::string& msg)
{
    if (mEnabled)
        QorvexEconomyDebug::LogError(line(tag, msg));
}

void EconomyLog::e(const std::string& tag, const std::string& msg, const std::exception& t)
{
    e(tag, withTrace(msg, t));
}

} // namespace economy
