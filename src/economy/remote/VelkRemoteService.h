#pragma once

#include "economy/remote/AbstractRemoteService.h"

#include <mutex>

namespace economy {

/// The transport the library uses: each operation is one call of a named method on the maker's gateway.
class VelkRemoteService : public AbstractRemoteService {
public:
    static VelkRemoteService& GetInstance();

    void Stop() override;
    void Start() override;
    bool IsRemoteServiceStopped() override;

    void FetchItemCatalog(RemoteListener listener) override;
    void FetchCurrenciesAndGoods(RemoteListener listener) override;
    void FetchStartupData(RemoteListener listener) override;
    void MergePlayerData(RemoteListener listener) override;
    void FetchUserAccountData(RemoteListener listener) override;
    void FetchRealMoneyPurchases(RemoteListener listener) override;
    void ScreenIAPPurchase(JsonMap parameters, RemoteListener listener) override;
    void CreateIAPPurchase(JsonMap parameters, RemoteListener listener) override;
    void FinishIAPPurchase(JsonMap parameters, RemoteListener listener) override;
    void FailIAPPurchase(JsonMap parameters, RemoteListener listener) override;
    void CreateVirtualTransaction(JsonMap parameters, RemoteListener listener) override;
    void CreateVirtualTransactions(JsonList parameters, RemoteListener listener) override;
    void RevertTransactions(JsonMap parameters, RemoteListener listener) override;
    void PrepareIncentive(JsonMap parameters, RemoteListener listener) override;
    void ApplyIncentive(JsonMap parameters, RemoteListener listener) override;
    void FetchAllCustomAttributes(JsonMap parameters, RemoteListener listener) override;
    void StoreCustomAttributes(JsonMap parameters, RemoteListener listener) override;
    void StoreCounters(JsonMap parameters, RemoteListener listener) override;
    void LogCount(JsonMap parameters) override;
    void RecordEvents(JsonList parameters, RemoteListener listener) override;

private:
    std::mutex RemoteServiceLock;
    bool remoteServiceStopped = false;

    VelkRemoteService() = default;
};

} // namespace economy
