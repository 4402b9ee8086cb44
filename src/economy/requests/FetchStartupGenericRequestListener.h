#pragma once

#include "economy/core/EconomyListener.h"
#include "economy/requests/RequestListenerComponent.h"

#include <memory>
#include <string>

namespace economy {

/// Ends one start-up, merge or retried start-up: the start-up data handlers answer it, and it relays the outcome
/// with that start-up's own flags and listener to the facade's start-up handlers.
class FetchStartupGenericRequestListener : public RequestListenerComponent, public GenericRequestListener {
public:
    using EconomyStartupHandler = platform::Delegate<void(bool cacheAvailable, bool forceFetch, bool retryStartup,
        bool merge, std::shared_ptr<StartupListener> listener)>;
    using EconomyStartupError = platform::Delegate<void(bool cacheAvailable, bool forceFetch, bool retryStartup,
        bool merge, EconomyErrorCode errorCode, const std::string& message, std::shared_ptr<StartupListener> listener)>;

    const std::shared_ptr<StartupListener>& Listener() const { return listener; }
    void SetListener(std::shared_ptr<StartupListener> value) { listener = std::move(value); }
    bool CacheAvailable() const { return cacheAvailable; }
    void SetCacheAvailable(bool value) { cacheAvailable = value; }
    bool ForceFetch() const { return forceFetch; }
    void SetForceFetch(bool value) { forceFetch = value; }
    bool RetryStartup() const { return retryStartup; }
    void SetRetryStartup(bool value) { retryStartup = value; }
    /// A merge that fails must leave the stored account alone, where a start-up may build an offline one.
    bool Merge() const { return merge; }
    void SetMerge(bool value) { merge = value; }

    void OnSuccess() override;
    void OnError(EconomyErrorCode errorCode, const std::string& message) override;

    static void AddEconomyStartupFinished(EconomyStartupHandler handler);
    static void RemoveEconomyStartupFinished(const EconomyStartupHandler& handler);
    static void AddEconomyStartupError(EconomyStartupError handler);
    static void RemoveEconomyStartupError(const EconomyStartupError& handler);
    static void RaiseEconomyStartupFinished(
        bool cacheAvailable, bool forceFetch, bool retryStartup, bool merge, std::shared_ptr<StartupListener> listener);
    static void RaiseEconomyStartupError(bool cacheAvailable, bool forceFetch, bool retryStartup, bool merge,
        EconomyErrorCode errorCode, const std::string& message, std::shared_ptr<StartupListener> listener);
    static size_t FinishedHandlerCount();
    static size_t ErrorHandlerCount();

    /// A component on the object for one start-up, with its flags and listener, handed out as the listener of the
    /// start-up data or merge request.
    static std::shared_ptr<GenericRequestListener> ForRequest(const platform::Ref<platform::SceneObject>& object,
        std::shared_ptr<StartupListener> listener, bool cacheAvailable, bool forceFetch, bool retryStartup, bool merge);

private:
    std::shared_ptr<StartupListener> listener;
    bool cacheAvailable = false;
    bool forceFetch = false;
    bool retryStartup = false;
    bool merge = false;
};

} // namespace economy
