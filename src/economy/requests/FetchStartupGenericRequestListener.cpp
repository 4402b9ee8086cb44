/*
 * Relays the end of a start-up or merge to handler lists that the whole process shares. ForRequest
 * puts a component on the scene object, fills it with one request's flags and listener, and hands
 * it out as that request's listener. When the answer comes, OnSuccess or OnError raises the
 * matching event with those values and then releases the component. The events belong to the kind
 * and the values to one component, so several requests can be open at once without mixing their
 * answers.
 */
#include "economy/requests/FetchStartupGenericRequestListener.h"

#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(FetchStartupGenericRequestListener, RequestListenerComponent);

namespace {

// The function-local static is built on first use, so handlers can be added even while other
// source files are still initialising their statics.
RequestEvent<bool, bool, bool, bool, std::shared_ptr<StartupListener>>& OnEconomyStartupFinished()
{
    static RequestEvent<bool, bool, bool, bool, std::shared_ptr<StartupListener>> event;
    return event;
}

RequestEvent<bool, bool, bool, bool, EconomyErrorCode, const std::string&, std::shared_ptr<StartupListener>>&
OnEconomyStartupError()
{
    static RequestEvent<bool, bool, bool, bool, EconomyErrorCode, const std::string&, std::shared_ptr<StartupListener>>
        event;
    return event;
}

} // namespace

void FetchStartupGenericRequestListener::OnSuccess()
{
    // The flags and listener are read now, as they stand when the answer comes.
    RaiseEconomyStartupFinished(cacheAvailable, forceFetch, retryStartup, merge, listener);
    Release();
}

void FetchStartupGenericRequestListener::OnError(EconomyErrorCode errorCode, const std::string& message)
{
    RaiseEconomyStartupError(cacheAvailable, forceFetch, retryStartup, merge, errorCode, message, listener);
    // Released after the raise, so the message and flags have reached the handlers before the
    // component is let go.
    Release();
}

void FetchStartupGenericRequestListener::AddEconomyStartupFinished(EconomyStartupHandler handler)
{
    OnEconomyStartupFinished().add(std::move(handler));
}

// Takes away the last equal addition; a handler that was not added is ignored.
void FetchStartupGenericRequestListener::RemoveEconomyStartupFinished(const EconomyStartupHandler& handler)
{
    OnEconomyStartupFinished().remove(handler);
}

void FetchStartupGenericRequestListener::AddEconomyStartupError(EconomyStartupError handler)
{
    OnEconomyStartupError().add(std::move(handler));
}

void FetchStartupGenericRequestListener::RemoveEconomyStartupError(const EconomyStartupError& handler)
{
    OnEconomyStartupError().remove(handler);
}

void FetchStartupGenericRequestListener::RaiseEconomyStartupFinished(
    bool cacheAvailable, bool forceFetch, bool retryStartup, bool merge, std::shared_ptr<StartupListener> listener)
{
    OnEconomyStartupFinished().raise(cacheAvailable, forceFetch, retryStartup, merge, std::move(listener));
}

void FetchStartupGenericRequestListener::RaiseEconomyStartupError(bool cacheAvailable, bool forceFetch,
    bool retryStartup, bool merge, EconomyErrorCode errorCode, const std::string& message,
    std::shared_ptr<StartupListener> listener)
{
    OnEconomyStartupError().raise(
        cacheAvailable, forceFetch, retryStartup, merge, errorCode, message, std::move(listener));
}

size_t FetchStartupGenericRequestListener::FinishedHandlerCount()
{
    return OnEconomyStartupFinished().size();
}

size_t FetchStartupGenericRequestListener::ErrorHandlerCount()
{
    return OnEconomyStartupError().size();
}

std::shared_ptr<GenericRequestListener> FetchStartupGenericRequestListener::ForRequest(
    const platform::Ref<platform::SceneObject>& object, std::shared_ptr<StartupListener> listener, bool cacheAvailable,
    bool forceFetch, bool retryStartup, bool merge)
{
    const platform::Ref<FetchStartupGenericRequestListener> component =
        object->addComponent<FetchStartupGenericRequestListener>();
    // The listener and flags are set before the component is handed out, so no answer can meet the
    // default values.
    component->SetListener(std::move(listener));
    component->SetCacheAvailable(cacheAvailable);
    component->SetForceFetch(forceFetch);
    component->SetRetryStartup(retryStartup);
    component->SetMerge(merge);
    // With the service stopped the component is let go here already, yet the listener returned
    // below stays valid because it holds the component's memory.
    component->ReleaseIfUnanswered();
    return asRequestListener<GenericRequestListener>(component);
}

} // namespace economy
