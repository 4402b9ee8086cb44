#pragma once

#include "sdk/net/IWebRequest.h"

namespace sdk {

class QueuedWebClient;

/// A request that waits for its turn in a QueuedWebClient. Its results and events name it, not the one it wraps.
class QueuedRequest : public IWebRequest, public std::enable_shared_from_this<QueuedRequest> {
public:
    QueuedRequest(std::weak_ptr<QueuedWebClient> webClient, std::shared_ptr<IWebRequest> request);

    std::string Url() const override { return WrappedRequest->Url(); }
    void SetUrl(std::string url) override { WrappedRequest->SetUrl(std::move(url)); }
    WebMethod Method() const override { return WrappedRequest->Method(); }
    void SetMethod(WebMethod method) override { WrappedRequest->SetMethod(method); }
    StringMap& Headers() override { return WrappedRequest->Headers(); }
    float Age() const override { return WrappedRequest->Age(); }
    float Timeout() const override { return WrappedRequest->Timeout(); }
    void SetTimeout(float seconds) override { WrappedRequest->SetTimeout(seconds); }
    float ProgressTimeout() const override { return WrappedRequest->ProgressTimeout(); }
    void SetProgressTimeout(float seconds) override { WrappedRequest->SetProgressTimeout(seconds); }
    std::optional<std::string> Bytes() const override { return WrappedRequest->Bytes(); }
    void SetBytes(std::optional<std::string> bytes) override { WrappedRequest->SetBytes(std::move(bytes)); }
    bool HoldCompletion() const override { return WrappedRequest->HoldCompletion(); }
    void SetHoldCompletion(bool hold) override { WrappedRequest->SetHoldCompletion(hold); }
    bool HasSent() const override { return WrappedRequest->HasSent(); }
    float Progress() const override { return WrappedRequest->Progress(); }
    float UploadProgress() const override { return WrappedRequest->UploadProgress(); }
    std::string ToString() const override { return WrappedRequest->ToString(); }

    Task<WebResult> Send() override;

    /// Has no effect once the request has gone out.
    void Fail(const std::string& message);
    void Dispose() override;

    /// Called when the request's turn has come. The task ends after the caller's has.
    Task<> DoActualSend();

    const std::shared_ptr<IWebRequest> WrappedRequest;

private:
    WebResult failedResult();
    WebResult WrapResult(const WebResult& result);
    void repeat(const Signal<const WebRequestEventArgs&>& event, const WebRequestEventArgs& args);

    std::weak_ptr<QueuedWebClient> webClient;
    TaskCompletionSource<WebResult> sendTaskSrc;

    /// Why the request was failed before it was sent.
    ErrorMessage failure;
    std::vector<Subscription> listeners;
};

} // namespace sdk
