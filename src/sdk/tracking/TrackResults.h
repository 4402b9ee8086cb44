#pragma once

#include "sdk/util/Result.h"

namespace sdk {

/// The back end's verdict on each call of a batch.
class TrackMultiResult : public Result<> {
public:
    explicit TrackMultiResult(std::vector<bool> callResults)
        : CallResults(std::move(callResults))
    {
    }
    TrackMultiResult(ErrorInfoPtr error, bool isRetryable)
        : Result(std::move(error))
        , IsRetryable(isRetryable)
    {
    }

    std::vector<bool> CallResults;
    bool IsRetryable = false;
};

/// The key of a message to other players, if the back end gave one.
class SendKeyResult : public Result<> {
public:
    explicit SendKeyResult(std::optional<std::string> sendKey)
        : SendKey(std::move(sendKey))
    {
    }
    explicit SendKeyResult(ErrorInfoPtr error)
        : Result(std::move(error))
    {
    }

    std::optional<std::string> SendKey;
};

/// The key under which a deferred batch is posted.
class DeferredTrackResult : public Result<> {
public:
    explicit DeferredTrackResult(std::string batchKey)
        : BatchKey(std::move(batchKey))
    {
    }
    explicit DeferredTrackResult(ErrorInfoPtr error)
        : Result(std::move(error))
    {
    }

    std::string BatchKey;
};

/// The analytics flow that an app is in.
class AnalyticsFlowResult : public Result<> {
public:
    AnalyticsFlowResult(std::optional<std::string> analyticsFlow, bool isSandbox)
        : AnalyticsFlow(std::move(analyticsFlow))
        , IsSandbox(isSandbox)
    {
    }
    explicit AnalyticsFlowResult(ErrorInfoPtr error)
        : Result(std::move(error))
    {
    }

    std::optional<std::string> AnalyticsFlow;
    bool IsSandbox = false;
};

} // namespace sdk
