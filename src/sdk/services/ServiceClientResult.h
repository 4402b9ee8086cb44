#pragma once

#include "sdk/net/IWebResponse.h"
#include "sdk/util/Result.h"

namespace sdk {

/// The outcome of a service call.
// TODO(sdk services): the typed transport error, the request and the retry hint are missing.
template <typename T>
class ServiceClientResult : public Result<> {
public:
    explicit ServiceClientResult(T value)
        : ResponseValue(std::move(value))
    {
    }

    ServiceClientResult(ErrorInfoPtr errorInfo, std::shared_ptr<IWebResponse> response)
        : Result(std::move(errorInfo))
        , Response(std::move(response))
    {
    }

    /// Set only on success.
    std::optional<T> ResponseValue;
    std::shared_ptr<IWebResponse> Response;
};

} // namespace sdk
