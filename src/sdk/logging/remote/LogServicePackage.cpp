#include "sdk/logging/remote/LogServicePackage.h"

#include "sdk/logging/remote/BatchedLogService.h"
#include "sdk/logging/remote/LogService.h"
#include "sdk/services/IServicesCommonPackage.h"

namespace sdk::remotelog {

LogServicePackage::LogServicePackage(const IServicesCommonPackage& servicesCommon, IHeartBeat& heartBeat,
    std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector)
{
    const auto sender =
        std::make_shared<LogService>(servicesCommon.Client(), servicesCommon.Settings(), std::move(deviceInfoDetector));
    service = std::make_shared<BatchedLogService>(sender, heartBeat, logBatcherSettings, performanceBatcherSettings);
}

} // namespace sdk::remotelog
