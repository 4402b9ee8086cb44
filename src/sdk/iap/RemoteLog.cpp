/*
 * Both helpers start a call on an optional service and hand its task to ServiceUtils instead of
 * returning it, so a caller neither waits for the call nor learns how it ended.
 */
#include "sdk/iap/RemoteLog.h"

#include "sdk/logging/remote/ILogService.h"
#include "sdk/services/ServiceUtils.h"
#include "sdk/tracking/ITrackService.h"

namespace iap {

void sendRemoteLog(const std::shared_ptr<sdk::remotelog::ILogService>& logService, const std::string& level,
    const sdk::StringMap& entry)
{
    if (logService)
        sdk::ServiceUtils::IgnoreErrors(logService->Log(level, entry));
}

void countPurchaseStep(const std::shared_ptr<sdk::ITrackService>& trackService, const sdk::Taxonomy& taxonomy,
    const std::optional<std::string>& attribute)
{
    if (trackService)
        sdk::ServiceUtils::DiscardErrors(trackService->LogCount("inAppPurchase", 1, taxonomy, attribute, {}, {}, {}));
}

} // namespace iap
