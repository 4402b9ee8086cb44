#pragma once

#include "platform/base/Handles.h"
#include "sdk/json/JsonValue.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/IDisposable.h"

namespace platform {
class WebRequest;
}

namespace sdk {

class Coroutine;

/// One transfer of the engine, watched once a frame for its end or for a stall. Made with std::make_shared.
class LegacyWebRequestWrapper : public IDisposable, public std::enable_shared_from_this<LegacyWebRequestWrapper> {
public:
    /// A plain GET.
    explicit LegacyWebRequestWrapper(const std::string& url);
    LegacyWebRequestWrapper(const std::string& url, std::string bytes, StringMap headers);

    /// True when the transfer finished, and false when it stalled.
    Task<bool> Run();
    void Dispose() override {}

    std::string error() const;

    /// Empty after an error.
    std::string text() const;
    std::string bytes() const { return text(); }
    const StringMap& responseHeaders() const;
    float progress() const;
    float uploadProgress() const;

    /// Both directions together, so from 0 to 2.
    float GetProgress() const { return FakeProgress.value_or(progress() + uploadProgress()); }

    /// Lets a host put a response of its own in place of the transfer's.
    void FakeResponse(std::string error, StringMap responseHeaders, std::string text);

    float ProgressTimeout = 0;
    std::optional<float> FakeProgress;
    bool HoldCompletion = false;

private:
    static Coroutine watch(std::shared_ptr<LegacyWebRequestWrapper> wrapper);
    bool isFinished() const;
    bool hasStalled() const;
    void noteProgress();

    platform::Shared<platform::WebRequest> legacyRequest;
    std::string fakeError;
    StringMap fakeResponseHeaders;
    std::string fakeText;
    bool fakeResponse = false;
    float lastProgressChangeTime;
    float lastProgress = 0;

    /// The watch owns it: its continuations hold the request that holds this wrapper.
    std::weak_ptr<TaskCompletionSource<>> taskSource;
};

} // namespace sdk
