#include "sdk/net/WebResult.h"

#include "sdk/net/IWebRequest.h"

#include <utility>

namespace sdk {

std::string describeRequest(const std::shared_ptr<IWebRequest>& request)
{
    return toText(request);
}

WebResult::WebResult(std::shared_ptr<IWebRequest> request, std::shared_ptr<IWebResponse> response)
    : Request(std::move(request))
    , Response(std::move(response))
{
}

WebResult::WebResult(std::shared_ptr<IWebRequest> request, std::shared_ptr<IWebResponse> response, bool isRetryable,
    WebError error, ErrorMessage message, ErrorInfoPtr innerError, ExceptionPtr exception)
    : Result({error, request, response}, std::move(message), std::move(innerError), std::move(exception))
    , Request(std::move(request))
    , Response(std::move(response))
    , IsRetryable(isRetryable)
{
}

std::string WebResult::ToString() const
{
    if (PeekSuccessful())
        return platform::formatText("Success - Request: {0}\nResponse: {1}", toText(Request), toText(Response));
    return platform::formatText("Error - Error Info: {0}, Retryable: {1}, Request: {2}\nResponse: {3}",
        toText(peekErrorInfo()), IsRetryable, toText(Request), toText(Response));
}

WebRequestEventArgs::WebRequestEventArgs(std::optional<WebResult> result, std::shared_ptr<IWebRequest> request)
    : Request(std::move(request))
    , Response(result ? result->Response : nullptr)
    , Result(std::move(result))
{
}

WebRequestEventArgs::WebRequestEventArgs(
    const std::shared_ptr<IWebRequest>& request, std::shared_ptr<IWebResponse> response)
    : WebRequestEventArgs(WebResult(request, std::move(response)), request)
{
}

void WebEvents::forwardOnceTo(const std::weak_ptr<WebEvents>& target)
{
    for (const auto event : {&WebEvents::OnError, &WebEvents::OnSuccess, &WebEvents::OnRequestStarted}) {
        (this->*event).add([event, target = target](const WebRequestEventArgs& args) mutable {
            if (const auto listener = std::exchange(target, {}).lock())
                ((*listener).*event).raise(args);
        });
    }
}

} // namespace sdk
