/*
 * Names each timer after its request and passes its steps to StatsManager.
 */
#include "server/transport/RequestTimer.h"

#include "platform/base/Format.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

// The first request gets "Req1_", so its "Jsonify" step is logged as "Req1_Jsonify".
RequestTimer::RequestTimer()
{
    static int reqCount = 0;
    label = formatText("Req{0}_", ++reqCount);
}

void RequestTimer::start(const char* step) const
{
    StatsManager::Instance()->LogLoadTimeStart(label + step);
}

void RequestTimer::end(const char* step) const
{
    StatsManager::Instance()->LogLoadTimeEnd(label + step);
}

} // namespace casino
