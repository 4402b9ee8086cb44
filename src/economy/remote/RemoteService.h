#pragma once

#include "economy/core/Json.h"
#include "platform/base/Strings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace economy {

/// Hears how one request to the economy service ended, on the main thread.
class RemoteRequestListener {
public:
    virtual ~RemoteRequestListener() = default;
    /// The reply's data; it may be empty, and the REST transport passes none for a body that is not an object.
    virtual void OnSuccess(JsonMap responseData) = 0;
    /// 600 for a call refused on the client, 500 for no answer, 428 for a request rejected for good, else the
    /// gateway's error category.
    virtual void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) = 0;
};

using RemoteListener = std::shared_ptr<RemoteRequestListener>;

/// The economy library's one way to its back end. Every request returns at once; its listener learns the outcome
/// later. While the service is stopped, requests are not sent and answers are dropped, and no listener is called.
class RemoteService {
public:
    virtual ~RemoteService() = default;

    /// The code that means the server rejected a request for good.
    virtual int32_t GetServerRejectedRequestCode() = 0;
    virtual void Initialize() = 0;
    virtual void OnDispose() = 0;
    virtual void Stop() = 0;
    virtual void Start() = 0;
    virtual bool IsRemoteServiceStopped() = 0;

    virtual void FetchItemCatalog(RemoteListener listener) = 0;
    virtual void FetchCurrenciesAndGoods(RemoteListener listener) = 0;
    virtual void FetchStartupData(RemoteListener listener) = 0;
    virtual void MergePlayerData(RemoteListener listener) = 0;
    virtual void FetchUserAccountData(RemoteListener listener) = 0;
    virtual void FetchRealMoneyPurchases(RemoteListener listener) = 0;
    virtual void ScreenIAPPurchase(JsonMap parameters, RemoteListener listener) = 0;
    virtual void CreateIAPPurchase(JsonMap parameters, RemoteListener listener) = 0;
    virtual void FinishIAPPurchase(JsonMap parameters, RemoteListener listener) = 0;
    virtual void FailIAPPurchase(JsonMap parameters, RemoteListener listener) = 0;
    virtual void CreateVirtualTransaction(JsonMap parameters, RemoteListener listener) = 0;
    virtual void CreateVirtualTransactions(JsonList parameters, RemoteListener listener) = 0;
    virtual void RevertTransactions(JsonMap parameters, RemoteListener listener) = 0;
    virtual void PrepareIncentive(JsonMap parameters, RemoteListener listener) = 0;
    virtual void ApplyIncentive(JsonMap parameters, RemoteListener listener) = 0;
    virtual void FetchAllCustomAttributes(JsonMap parameters, RemoteListener listener) = 0;
    virtual void StoreCustomAttributes(JsonMap parameters, RemoteListener listener) = 0;
    virtual void StoreCounters(JsonMap parameters, RemoteListener listener) = 0;
    /// One count-tracking entry; counts never report.
    virtual void LogCount(JsonMap parameters) = 0;
    virtual void RecordEvents(JsonList parameters, RemoteListener listener) = 0;
};

/// Hands out the remote service that the library uses: always the gateway transport. Callers ask for it on every
/// call rather than keeping it.
class RemoteServiceFactory {
public:
    static RemoteService& GetInstance();

    /// Puts another service in the gateway transport's place, or none to go back to it. Tests talk to a double this
    /// way.
    static void SetInstance(std::shared_ptr<RemoteService> service);
};

} // namespace economy
