#pragma once

#include "economy/remote/RemoteService.h"

#include <functional>
#include <memory>

namespace economy {

/// The reply listener of one request: it carries the handlers that were chosen for that request, with the caller's
/// listener inside them, so that two requests of the same kind in flight each answer their own caller.
class BoundRequestListener : public RemoteRequestListener {
public:
    using SuccessHandler = std::function<void(JsonMap)>;
    using ErrorHandler = std::function<void(JsonMap, int32_t, const std::string&)>;

    static std::shared_ptr<BoundRequestListener> make(SuccessHandler onSuccess, ErrorHandler onError)
    {
        return std::make_shared<BoundRequestListener>(std::move(onSuccess), std::move(onError));
    }

    BoundRequestListener(SuccessHandler onSuccess, ErrorHandler onError)
        : onSuccess(std::move(onSuccess))
        , onError(std::move(onError))
    {
    }

    void OnSuccess(JsonMap responseData) override
    {
        if (onSuccess)
            onSuccess(responseData ? responseData : newJsonMap());
    }

    void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) override
    {
        if (onError)
            onError(responseData ? responseData : newJsonMap(), errorCode, errorMessage.value_or(""));
    }

private:
    SuccessHandler onSuccess;
    ErrorHandler onError;
};

} // namespace economy
