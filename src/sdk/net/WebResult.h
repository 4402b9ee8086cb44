#pragma once

#include "platform/base/EnumNames.h"
#include "sdk/net/IWebResponse.h"
#include "sdk/util/Result.h"

namespace sdk {

class IWebRequest;

enum class WebError {
    None = 1,
    UnknownError = -1,
    NoInternet = -2,
    NoDns = -3,
    Timeout = -4,
    ConnectionLost = -5,
    Status = -6,
    ProgressTimeout = -7,
    BadRequest = -8,
    SslError = -9,
    NetworkingError = -10,
    Canceled = -11,
};
ENUM_NAMES(WebError, None, UnknownError, NoInternet, NoDns, Timeout, ConnectionLost, Status, ProgressTimeout,
    BadRequest, SslError, NetworkingError, Canceled);

/// The text form of a request, which may be none.
std::string describeRequest(const std::shared_ptr<IWebRequest>& request);

/// The kind of a failed call, with the exchange that produced it.
template <typename T>
struct WebErrorInfo {
    T ErrorType;
    std::shared_ptr<IWebRequest> Request;
    std::shared_ptr<IWebResponse> Response;

    std::string ToString() const
    {
        return platform::formatText("[WebErrorInfo: ErrorType={0}, Request={1}, Response={2}]", ErrorType,
            describeRequest(Request), toText(Response));
    }
};

/// The outcome of a web request.
class WebResult : public Result<WebErrorInfo<WebError>> {
public:
    WebResult(std::shared_ptr<IWebRequest> request, std::shared_ptr<IWebResponse> response);
    WebResult(std::shared_ptr<IWebRequest> request, std::shared_ptr<IWebResponse> response, bool isRetryable,
        WebError error, ErrorMessage message, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {});

    std::string ToString() const;

    std::shared_ptr<IWebRequest> Request;
    std::shared_ptr<IWebResponse> Response;
    bool IsRetryable = false;
};

/// What a request's events carry. There is no result yet when it starts.
struct WebRequestEventArgs {
    WebRequestEventArgs(std::optional<WebResult> result, std::shared_ptr<IWebRequest> request);
    WebRequestEventArgs(const std::shared_ptr<IWebRequest>& request, std::shared_ptr<IWebResponse> response);

    std::shared_ptr<IWebRequest> Request;
    std::shared_ptr<IWebResponse> Response;
    std::optional<WebResult> Result;
};

/// The events of a request, and of a client for all of its requests.
struct WebEvents {
    Signal<const WebRequestEventArgs&> OnRequestStarted;
    Signal<const WebRequestEventArgs&> OnError;
    Signal<const WebRequestEventArgs&> OnSuccess;

    /// Raises each of these events on `target` too, the first time only, for as long as the target lives.
    void forwardOnceTo(const std::weak_ptr<WebEvents>& target);
};

} // namespace sdk
