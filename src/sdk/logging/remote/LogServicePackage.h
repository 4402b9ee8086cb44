#pragma once

#include "sdk/batching/BatcherSettings.h"
#include "sdk/logging/remote/ILogService.h"

namespace sdk {
class IDeviceInfoDetector;
class IHeartBeat;
class IServicesCommonPackage;
} // namespace sdk

namespace sdk::remotelog {

/// The package that offers the remote log service and the limits of its batches.
class ILogServicePackage : public IDisposable {
public:
    virtual const std::shared_ptr<LogServiceBase>& Service() const = 0;
    virtual BatcherSettings& LogBatcherSettings() const = 0;
    virtual BatcherSettings& PerformanceBatcherSettings() const = 0;
};

/// Builds a batched log service over the common package's service client.
class LogServicePackage : public ILogServicePackage {
public:
    LogServicePackage(const IServicesCommonPackage& servicesCommon, IHeartBeat& heartBeat,
        std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector);

    const std::shared_ptr<LogServiceBase>& Service() const override { return service; }
    BatcherSettings& LogBatcherSettings() const override { return *logBatcherSettings; }
    BatcherSettings& PerformanceBatcherSettings() const override { return *performanceBatcherSettings; }
    void Dispose() override { service->Dispose(); }

private:
    std::shared_ptr<BatcherSettings> logBatcherSettings = std::make_shared<BatcherSettings>();
    std::shared_ptr<BatcherSettings> performanceBatcherSettings = std::make_shared<BatcherSettings>();
    std::shared_ptr<LogServiceBase> service;
};

} // namespace sdk::remotelog
