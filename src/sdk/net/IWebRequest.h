#pragma once

#include "sdk/net/WebMethod.h"
#include "sdk/net/WebResult.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/IDisposable.h"

namespace sdk {

/// One HTTP request, which is set up and then sent once. Times are in seconds, and a time-out of 0 is none.
class IWebRequest : public IDisposable, public WebEvents {
public:
    virtual std::string Url() const = 0;
    virtual void SetUrl(std::string url) = 0;
    virtual WebMethod Method() const = 0;
    virtual void SetMethod(WebMethod method) = 0;
    virtual StringMap& Headers() = 0;

    /// The time since Send.
    virtual float Age() const = 0;
    virtual float Timeout() const = 0;
    virtual void SetTimeout(float seconds) = 0;
    virtual float ProgressTimeout() const = 0;
    virtual void SetProgressTimeout(float seconds) = 0;

    /// The body. Text is UTF-8, so it is its own bytes.
    virtual std::optional<std::string> Bytes() const = 0;
    virtual void SetBytes(std::optional<std::string> bytes) = 0;
    std::optional<std::string> Text() const { return Bytes(); }
    void SetText(std::string text) { SetBytes(std::move(text)); }

    /// Keeps a finished transfer from completing the request.
    virtual bool HoldCompletion() const = 0;
    virtual void SetHoldCompletion(bool hold) = 0;

    virtual Task<WebResult> Send() = 0;
    virtual bool HasSent() const = 0;
    virtual float Progress() const = 0;
    virtual float UploadProgress() const = 0;

    /// Credentials are masked.
    virtual std::string ToString() const = 0;
};

} // namespace sdk
