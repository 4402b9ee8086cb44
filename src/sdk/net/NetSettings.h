#pragma once

#include "sdk/net/ApiGateway.h"

#include <string>

namespace sdk {

/// The limits of the networking layer, shared so that a change reaches every holder. Times are in seconds.
struct NetSettings {
    float ActiveCheckTimeout = 10;
    float PeriodicCheckDelay = 10;
    std::string ActiveCheckUrl = ApiGateway::host;
    int ActiveCheckPort = 80;

    /// The share of its time-out after which a request counts as lagging.
    float LagSignalThresholdFraction = 0.5f;
    float DefaultTimeout = 15;
    float DefaultProgressTimeout = 0;
    int MaxInternalErrorRetries = 3;
    int MaxConcurrentRequests = 10;
    float WebQueueWaitForInternetTimeout = 5;
};

} // namespace sdk
