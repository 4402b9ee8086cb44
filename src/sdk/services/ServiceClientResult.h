#pragma once

#include "sdk/net/Masking.h"
#include "sdk/net/WebResult.h"

namespace sdk {

enum class TransportError {
    None = 1,
    Unknown = -1,
    InternalError = -2,
    CouldNotSerializeRequest = -3,
    CouldNotDeserializeResponse = -4,
    Timeout = -5,
};
ENUM_NAMES(
    TransportError, None, Unknown, InternalError, CouldNotSerializeRequest, CouldNotDeserializeResponse, Timeout);

/// The outcome of a service call.
template <typename T>
class ServiceClientResult : public Result<WebErrorInfo<TransportError>> {
public:
    ServiceClientResult(T value, std::shared_ptr<IWebRequest> request, std::shared_ptr<IWebResponse> response)
        : ResponseValue(std::move(value))
        , Request(std::move(request))
        , Response(std::move(response))
    {
    }

    ServiceClientResult(TransportError error, std::shared_ptr<IWebRequest> request,
        std::shared_ptr<IWebResponse> response, ErrorMessage errorMessage, ErrorInfoPtr innerError, bool isRetryable)
        : Result({error, request, response}, std::move(errorMessage), std::move(innerError))
        , Request(std::move(request))
        , Response(std::move(response))
        , IsRetryable(isRetryable)
    {
    }

    ServiceClientResult(TypedErrorInfo errorInfo, std::shared_ptr<IWebRequest> request,
        std::shared_ptr<IWebResponse> response, bool isRetryable)
        : Result(std::move(errorInfo))
        , Request(std::move(request))
        , Response(std::move(response))
        , IsRetryable(isRetryable)
    {
    }

    std::string ToString() const
    {
        const std::string outcome = PeekSuccessful()
            ? "Success: ResponseValue=" + maskCredentials(toText(ResponseValue))
            : "Error: Info=" + toText(peekErrorInfo());
        return platform::formatText("{0}, Request={1}, Response={2}, IsRetryable={3}", outcome,
            describeRequest(Request), toText(Response), IsRetryable);
    }

    /// Set only on success.
    std::optional<T> ResponseValue;
    std::shared_ptr<IWebRequest> Request;
    std::shared_ptr<IWebResponse> Response;

    /// Whether the same call may succeed later, as after a time-out or a 503.
    bool IsRetryable = false;
};

using TextReply = ServiceClientResult<std::string>;
using JsonReply = ServiceClientResult<JsonObject>;

} // namespace sdk
