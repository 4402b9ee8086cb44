#include "sdk/analytics/CrittercismInit.h"

#include "app/Glb.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "devtools/DevGUIMenuTools.h"
#include "platform/base/Reset.h"
#include "platform/device/CrashReports.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"

namespace casino {

namespace {

int numberOfTransmittedLogs = 0;
std::optional<LogOutput::Listener> listener;

void stopForwardingLogs()
{
    if (listener)
        LogOutput::removeListener(*listener);
    listener.reset();
    numberOfTransmittedLogs = 0;
}

void forwardLog(LogLevel type, const std::string& message)
{
    CrittercismInit::logHandler(message, "", type);
}

bool takeTransmission()
{
    if (numberOfTransmittedLogs >= CrittercismInit::LOG_FLOODING_THRESHOLD)
        return false;
    ++numberOfTransmittedLogs;
    return true;
}

} // namespace

REGISTER_COMPONENT(CrittercismInit, Component);
REGISTER_SHUTDOWN(stopForwardingLogs);

void CrittercismInit::onCreate()
{
    const Shared<JSON> config = Data::configJSON();
    CrashReports::current().start(config ? config->getString("crash_reports_app_id") : "");
    if (!listener) {
        listener.emplace(&forwardLog);
        LogOutput::addListener(*listener);
    }
    destroy(Ref<Component>(this));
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
        if (takeTransmission()) {
            if (Glb::serverLogErrors)
                Server::sendLogError(name, stack);
            StatsManager::Instance()->LogCount(
                "debug", type == LogLevel::Error ? "error" : "exception", name, stack, Glb::clientVersion());
        }
        return showIf(DevGUIMenuTools::customLogErrors, Color::red());
    case LogLevel::Warning:
        if (takeTransmission() && Glb::serverLogWarnings)
            Server::sendLogWarning(name, stack);
        return showIf(DevGUIMenuTools::customLogWarnings, Color::yellow());
    case LogLevel::Info:
        return showIf(DevGUIMenuTools::customLogLogs, Color::white());
    }
}

} // namespace casino
