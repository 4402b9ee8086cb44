/*
 * Connects the answers of the remote service to the EconomyManager methods that handle them. Each
 * request listener type offers one event for data and one for errors; subscribe attaches a pair of
 * plain functions to them, which pass the answer to the singleton manager through member pointers
 * fixed at compile time. Start-up results travel through a second pair of events that also carry
 * the flags the start-up was begun with. ActivateListeners starts the service and attaches the
 * handlers; DeactivateListeners stops it, detaches them and lets go of requests still under way.
 */
#include "economy/core/EconomyManager.h"

#include "economy/core/EconomyEventManager.h"
#include "economy/core/EconomyListener.h"
#include "economy/remote/RemoteService.h"
#include "economy/requests/FetchStartupGenericRequestListener.h"
#include "economy/requests/RemoteRequestListeners.h"
#include "economy/store/PurchaseListeners.h"
#include "platform/scene/Scenes.h"

namespace economy {

namespace {

// The events hold plain functions, so that removing one finds the very handler that was added.

template <typename Listener, void (EconomyManager::*Handler)(JsonMap, std::shared_ptr<Listener>)>
void onReply(JsonMap data, std::shared_ptr<Listener> listener)
{
    // A reply without a readable body is handled as an empty one.
    (EconomyManager::GetInstance().*Handler)(data ? data : newJsonMap(), std::move(listener));
}

// Error counterpart of onReply under the same rule: a null body becomes an empty map, so the
// handler can look into the data without testing it first. The code and message pass through
// unchanged.
template <typename Listener,
    void (EconomyManager::*Handler)(JsonMap, int32_t, const std::string&, std::shared_ptr<Listener>)>
void onReplyError(JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<Listener> listener)
{
    (EconomyManager::GetInstance().*Handler)(data ? data : newJsonMap(), errorCode, message, std::move(listener));
}

// The handlers are template parameters rather than arguments, so each combination yields its own
// function with a fixed address. A handler whose signature does not fit the listener type fails to
// compile.
template <typename Kind, typename Listener, void (EconomyManager::*OnData)(JsonMap, std::shared_ptr<Listener>),
    void (EconomyManager::*OnError)(JsonMap, int32_t, const std::string&, std::shared_ptr<Listener>)>
void subscribe(bool on)
{
    const typename Kind::EconomyCallbackHandler received(&onReply<Listener, OnData>);
    const typename Kind::EconomyCallbackError error(&onReplyError<Listener, OnError>);
    // Removal comes first in both directions. With on set, a handler left by an earlier call is
    // taken off before it is added again, so two calls in a row leave one handler and not two.
    // With on unset, the removal is all that happens.
    Kind::RemoveEconomyCallbackReceived(received);
    Kind::RemoveEconomyCallabckError(error);
    if (on) {
        Kind::AddEconomyCallbackReceived(received);
        Kind::AddEconomyCallabckError(error);
    }
}

// The unnamed flag is merge. Success needs no branch for it: RunMerge sends cacheAvailable false
// and forceFetch true, and HandleEconomyStartupFinished completes that like a start-up without a
// cache.
void onStartupFinished(
    bool cacheAvailable, bool forceFetch, bool retryStartup, bool, std::shared_ptr<StartupListener> listener)
{
    EconomyManager::GetInstance().HandleEconomyStartupFinished(
        cacheAvailable, forceFetch, retryStartup, std::move(listener));
}

void onStartupError(bool cacheAvailable, bool forceFetch, bool retryStartup, bool merge, EconomyErrorCode errorCode,
    const std::string& message, std::shared_ptr<StartupListener> listener)
{
    // A merge that failed leaves the stored account as it was, where a start-up may make one offline.
    if (merge)
        EconomyManager::GetInstance().mergeFailed(errorCode, message, std::move(listener));
    else
        EconomyManager::GetInstance().HandleEconomyStartupError(
            cacheAvailable, forceFetch, retryStartup, errorCode, message, std::move(listener));
}

} // namespace

// This one list serves both attaching and detaching, so a request type added here is also detached
// on stop.
void EconomyManager::subscribeReplyHandlers(bool on)
{
    using M = EconomyManager;
    subscribe<FetchStartupDataRemoteRequestListener, GenericRequestListener, &M::HandleStartupData,
        &M::HandleStartupDataError>(on);
    subscribe<FetchCatalogRemoteRequestListener, GenericRequestListener, &M::HandleCatalogData, &M::HandleCatalogError>(
        on);
    subscribe<FetchCurrenciesAndGoodsRemoteRequestListener, GenericRequestListener, &M::HandleCurrenciesAndGoodsData,
        &M::HandleCurrenciesAndGoodsError>(on);
    subscribe<FetchPlayerDetailsRemoteRequestListener, GenericRequestListener, &M::HandlePlayerDetailsData,
        &M::HandlePlayerDetailsError>(on);
    subscribe<ScreenPurchaseRemoteRequestListener, ScreenPurchaseListener, &M::HandleScreenPurchaseData,
        &M::HandleScreenPurchaseError>(on);
    subscribe<PrepareIncentiveRemoteRequestListener, GenericRequestListener, &M::HandlePrepareIncentiveData,
        &M::HandlePrepareIncentiveError>(on);
    subscribe<ApplyIncentiveRemoteRequestListener, GenericRequestListener, &M::HandleApplyIncentiveData,
        &M::HandleApplyIncentiveError>(on);
    subscribe<ApplyCouponRemoteRequestListener, ApplyCouponListener, &M::HandleApplyCouponData,
        &M::HandleApplyCouponError>(on);
    subscribe<CustomAttributesRemoteRequestListener, CustomAttributesListener, &M::HandleCustomAttributesData,
        &M::HandleCustomAttributesError>(on);
    subscribe<FetchRealMoneyPurchasesRemoteRequestListener, RealMoneyPurchaseHistoryListener,
        &M::HandleRealMoneyPurchaseData, &M::HandleRealMoneyPurchaseError>(on);
    subscribe<RecordEventRemoteRequestListener, RecordEventListener, &M::HandleRecordEventsData,
        &M::HandleOnEconomyCallabckError>(on);

    // The start-up events have signatures of their own, with flags in place of a JsonMap, so
    // subscribe cannot serve them and its remove-then-add order is written out again.
    const FetchStartupGenericRequestListener::EconomyStartupHandler finished(&onStartupFinished);
    const FetchStartupGenericRequestListener::EconomyStartupError failed(&onStartupError);
    FetchStartupGenericRequestListener::RemoveEconomyStartupFinished(finished);
    FetchStartupGenericRequestListener::RemoveEconomyStartupError(failed);
    if (on) {
        FetchStartupGenericRequestListener::AddEconomyStartupFinished(finished);
        FetchStartupGenericRequestListener::AddEconomyStartupError(failed);
    }
}

// RunStartup and RunMerge call this before they send their request, so that the handlers are in
// place when the answer arrives.
void EconomyManager::ActivateListeners()
{
    RemoteServiceFactory::GetInstance().Start();
    // A start-up that runs again without a stop between must not handle each answer twice.
    subscribeReplyHandlers(true);
}

void EconomyManager::DeactivateListeners()
{
    RemoteServiceFactory::GetInstance().Stop();
    subscribeReplyHandlers(false);
    // The stopped service answers none of the requests still on their way: their components go, and their events
    // are sent again later.
    RequestListenerComponent::ReleaseAll(platform::Scenes::find(OBJECT_NAME));
    EconomyEventManager::GetInstance().ForgetEventsInFlight();
}

} // namespace economy
