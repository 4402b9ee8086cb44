#pragma once

#include "economy/remote/RemoteService.h"
#include "economy/requests/RequestListenerComponent.h"

#include <memory>
#include <string>

namespace economy {

/// Relays the reply to one request of a kind to the handlers of that kind, with the caller's listener that this
/// request was given. The handlers are the kind's own; the listener is the request's own, so two requests of one
/// kind in flight each answer their own caller.
template <typename Self, typename ListenerType>
class RemoteRequestListenerComponent : public RequestListenerComponent, public RemoteRequestListener {
public:
    using EconomyCallbackHandler = platform::Delegate<void(JsonMap data, std::shared_ptr<ListenerType> listener)>;
    using EconomyCallbackError = platform::Delegate<void(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<ListenerType> listener)>;

    const std::shared_ptr<ListenerType>& Listener() const { return listener; }
    void SetListener(std::shared_ptr<ListenerType> value) { listener = std::move(value); }

    void OnSuccess(JsonMap responseData) override
    {
        RaiseEconomyCallbackReceived(responseData, listener);
        Release();
    }

    void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) override
    {
        // The error event takes the reply first, then the code and message, then the listener.
        RaiseEconomyCallbackError(responseData, errorCode, errorMessage.value_or(""), listener);
        Release();
    }

    static void AddEconomyCallbackReceived(EconomyCallbackHandler handler)
    {
        OnEconomyCallbackReceived.add(std::move(handler));
    }
    static void RemoveEconomyCallbackReceived(const EconomyCallbackHandler& handler)
    {
        OnEconomyCallbackReceived.remove(handler);
    }
    static void AddEconomyCallabckError(EconomyCallbackError handler)
    {
        OnEconomyCallabckError.add(std::move(handler));
    }
    static void RemoveEconomyCallabckError(const EconomyCallbackError& handler)
    {
        OnEconomyCallabckError.remove(handler);
    }

    static void RaiseEconomyCallbackReceived(JsonMap data, std::shared_ptr<ListenerType> listener)
    {
        OnEconomyCallbackReceived.raise(std::move(data), std::move(listener));
    }
    static void RaiseEconomyCallbackError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<ListenerType> listener)
    {
        OnEconomyCallabckError.raise(std::move(data), errorCode, message, std::move(listener));
    }

    /// How many handlers each event of the kind has.
    static size_t ReceivedHandlerCount() { return OnEconomyCallbackReceived.size(); }
    static size_t ErrorHandlerCount() { return OnEconomyCallabckError.size(); }

    /// A component of this kind on the object for one request, holding its caller's listener, handed out as the
    /// request's listener.
    static RemoteListener ForRequest(
        const platform::Ref<platform::SceneObject>& object, std::shared_ptr<ListenerType> callerListener)
    {
        const platform::Ref<Self> component = object->addComponent<Self>();
        component->SetListener(std::move(callerListener));
        component->ReleaseIfUnanswered();
        return asRequestListener<RemoteRequestListener>(component);
    }

private:
    static inline RequestEvent<JsonMap, std::shared_ptr<ListenerType>> OnEconomyCallbackReceived;
    static inline RequestEvent<JsonMap, int32_t, const std::string&, std::shared_ptr<ListenerType>>
        OnEconomyCallabckError;

    std::shared_ptr<ListenerType> listener;
};

} // namespace economy
