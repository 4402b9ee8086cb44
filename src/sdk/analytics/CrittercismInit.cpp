/*
 * Starts crash reporting, then routes log messages and uncaught exceptions into one handler. A
 * short-lived component installs a log listener and a terminate handler; both are free functions
 * that outlast it. Everything ends in logHandler, which sends errors and warnings out within a
 * shared limit and shows a local copy if wanted.
 */
#include "sdk/analytics/CrittercismInit.h"

#include "core/data/Data.h"
#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "platform/base/Reset.h"
#include "platform/base/TypeName.h"
#include "platform/device/CrashReports.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"

#include <atomic>
#include <typeinfo>

namespace casino {

namespace {

// Uncaught exceptions can end other threads, so the count is shared with them.
std::atomic<int> numberOfTransmittedLogs = 0;
// Kept so that shutdown can remove the very listener that was added; while it holds a value,
// forwarding is on.
std::optional<LogOutput::Listener> listener;
std::terminate_handler previousTerminate = nullptr;

// Terminate can also be called with no exception in flight; the pointer is then null, which
// exceptionHandler accepts.
void reportAndTerminate()
{
    CrittercismInit::exceptionHandler(std::current_exception());
    if (previousTerminate)
        previousTerminate();
    // Reached when there was no earlier handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

void stopForwardingLogs()
{
    if (listener)
        LogOutput::removeListener(*listener);
    listener.reset();
    // Gives the next start its full allowance again.
    numberOfTransmittedLogs = 0;
}

void forwardLog(LogLevel type, const std::string& message)
{
    CrittercismInit::logHandler(message, "", type);
}

// Takes one slot of the allowance, from whatever thread. A failed exchange reloads the count and
// the limit is tested again, so two threads at 99 cannot both pass: one makes it 100, the other is
// refused.
bool takeTransmission()
{
    int count = numberOfTransmittedLogs.load();
    do {
        if (count >= CrittercismInit::LOG_FLOODING_THRESHOLD)
            return false;
    } while (!numberOfTransmittedLogs.compare_exchange_weak(count, count + 1));
    return true;
}

} // namespace

REGISTER_COMPONENT(CrittercismInit, Component);
REGISTER_SHUTDOWN(stopForwardingLogs);

void CrittercismInit::onCreate()
{
    const Shared<JSON> config = Data::configJSON();
    CrashReports::current().start(config ? config->getString(CrittercismAppID) : "");
    // Without this test a second creation would save reportAndTerminate as its own predecessor,
    // and it would call itself without end.
    if (std::get_terminate() != &reportAndTerminate)
        previousTerminate = std::set_terminate(&reportAndTerminate);
    if (!listener) {
        listener.emplace(&forwardLog);
        LogOutput::addListener(*listener);
    }
    // The component has done its work once the handlers are in place.
    destroy(Ref<Component>(this));
}

void CrittercismInit::exceptionHandler(const std::exception_ptr& exception)
{
    std::string name = "unknown unhandled exception";
    // Rethrowing is how the type behind an exception_ptr is found. A null pointer, or a thrown
    // value not derived from std::exception, keeps the general name.
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& fault) {
        name = typeName(typeid(fault));
    } catch (...) {
    }
    // C++ keeps no stack trace with an exception.
    logHandler(name, "", LogLevel::Exception);
}

void CrittercismInit::logHandler(const std::string& name, const std::string& stack, LogLevel type)
{
    const auto showIf = [&](bool isWanted, Color color) {
        if (isWanted)
            CustomLog::Log::log(name + "\n" + stack, color);
    };
    switch (type) {
    case LogLevel::Error:
    case LogLevel::Exception:
        // One slot covers both the server log and the counter. The local copy below does not
        // depend on it.
        if (takeTransmission()) {
            if (AppSettings::serverLogErrors)
                Server::sendLogError(name, stack);
            StatsManager::Instance()->LogCount(
                "debug", type == LogLevel::Error ? "error" : "exception", name, stack, AppSettings::clientVersion());
        }
        return showIf(CustomLog::Copies::errors, Color::red());
    case LogLevel::Warning:
        // Warnings draw on the same allowance as errors, and the slot is taken before the setting
        // is read.
        if (takeTransmission() && AppSettings::serverLogWarnings)
            Server::sendLogWarning(name, stack);
        return showIf(CustomLog::Copies::warnings, Color::yellow());
    case LogLevel::Info:
        return showIf(CustomLog::Copies::logs, Color::white());
    }
}

} // namespace casino
