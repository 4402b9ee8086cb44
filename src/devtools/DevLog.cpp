#include "devtools/DevLog.h"

#include "core/data/Data.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"

namespace casino {

REGISTER_RESET(DevLog);

void DevLog::mark(const std::string& scope, const std::string& message, const Ref<SceneObject>& context)
{
    if (!Data::debugMode)
        return;
    const float now = Time::realTime();
    float elapsed = 0;
    if (const float* last = markScopes.find(scope))
        elapsed = now - *last;
    markScopes.set(scope, now);
    const std::string line = formatText("{0:0000.00} --{1}--> {2}", elapsed, scope, message);
    logInfo(context ? line + " (" + context->name() + ")" : line);
}

void DevLog::record(const std::string& message)
{
    if (!Data::debugMode)
        return;
    runningLog.push_back(formatText("[{0:0000.00}] {1}", Time::realTime(), message));
    while (runningLog.count() > RUNNING_LOG_LENGTH)
        runningLog.erase(runningLog.begin());
    recentLog.clear();
}

std::string DevLog::getRecords()
{
    if (recentLog.empty()) {
        for (const std::string& line : runningLog)
            recentLog += line + "\n";
    }
    return recentLog;
}

void DevLog::resetStaticClassData()
{
    markScopes = {};
    runningLog = {};
    recentLog.clear();
}

} // namespace casino
