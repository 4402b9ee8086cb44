#pragma once

#include "economy/requests/RemoteRequestListenerComponent.h"

namespace economy {

class ApplyCouponListener;
class CustomAttributesListener;
class GenericRequestListener;
class RealMoneyPurchaseHistoryListener;
class RecordEventListener;
class ScreenPurchaseListener;

// The request kinds whose replies the facade's handlers take, each with the listener type of its callers.

/// A coupon redeemed as a virtual transaction.
class ApplyCouponRemoteRequestListener
    : public RemoteRequestListenerComponent<ApplyCouponRemoteRequestListener, ApplyCouponListener> {};

class ApplyIncentiveRemoteRequestListener
    : public RemoteRequestListenerComponent<ApplyIncentiveRemoteRequestListener, GenericRequestListener> {};

/// Fetching and storing the player's custom attributes alike.
class CustomAttributesRemoteRequestListener
    : public RemoteRequestListenerComponent<CustomAttributesRemoteRequestListener, CustomAttributesListener> {};

class FetchCatalogRemoteRequestListener
    : public RemoteRequestListenerComponent<FetchCatalogRemoteRequestListener, GenericRequestListener> {};

class FetchCurrenciesAndGoodsRemoteRequestListener
    : public RemoteRequestListenerComponent<FetchCurrenciesAndGoodsRemoteRequestListener, GenericRequestListener> {};

class FetchPlayerDetailsRemoteRequestListener
    : public RemoteRequestListenerComponent<FetchPlayerDetailsRemoteRequestListener, GenericRequestListener> {};

class FetchRealMoneyPurchasesRemoteRequestListener
    : public RemoteRequestListenerComponent<FetchRealMoneyPurchasesRemoteRequestListener,
          RealMoneyPurchaseHistoryListener> {};

/// The start-up data and a merge's answer, which has the same form.
class FetchStartupDataRemoteRequestListener
    : public RemoteRequestListenerComponent<FetchStartupDataRemoteRequestListener, GenericRequestListener> {};

class PrepareIncentiveRemoteRequestListener
    : public RemoteRequestListenerComponent<PrepareIncentiveRemoteRequestListener, GenericRequestListener> {};

class RecordEventRemoteRequestListener
    : public RemoteRequestListenerComponent<RecordEventRemoteRequestListener, RecordEventListener> {};

class ScreenPurchaseRemoteRequestListener
    : public RemoteRequestListenerComponent<ScreenPurchaseRemoteRequestListener, ScreenPurchaseListener> {};

} // namespace economy
