#include "economy/remote/VelkRemoteService.h"

namespace economy {

VelkRemoteService& VelkRemoteService::GetInstance()
{
    static VelkRemoteService service;
    return service;
}

void VelkRemoteService::Stop()
{
    std::lock_guard lock(RemoteServiceLock);
    remoteServiceStopped = true;
}

void VelkRemoteService::Start()
{
    std::lock_guard lock(RemoteServiceLock);
    remoteServiceStopped = false;
    // TODO(feature): reset the call throttle's history when the player's login changed.
}

bool VelkRemoteService::IsRemoteServiceStopped()
{
    std::lock_guard lock(RemoteServiceLock);
    return remoteServiceStopped;
}

// TODO(feature): no request reaches the gateway yet: each operation answers as an inactive service, sending nothing
// and calling no listener, as a stopped service does.
void VelkRemoteService::FetchItemCatalog(RemoteListener) {}
void VelkRemoteService::FetchCurrenciesAndGoods(RemoteListener) {}
void VelkRemoteService::FetchStartupData(RemoteListener) {}
void VelkRemoteService::MergePlayerData(RemoteListener) {}
void VelkRemoteService::FetchUserAccountData(RemoteListener) {}
void VelkRemoteService::FetchRealMoneyPurchases(RemoteListener) {}
void VelkRemoteService::ScreenIAPPurchase(JsonMap, RemoteListener) {}
void VelkRemoteService::CreateIAPPurchase(JsonMap, RemoteListener) {}
void VelkRemoteService::FinishIAPPurchase(JsonMap, RemoteListener) {}
void VelkRemoteService::FailIAPPurchase(JsonMap, RemoteListener) {}
void VelkRemoteService::CreateVirtualTransaction(JsonMap, RemoteListener) {}
void VelkRemoteService::CreateVirtualTransactions(JsonList, RemoteListener) {}
void VelkRemoteService::RevertTransactions(JsonMap, RemoteListener) {}
void VelkRemoteService::PrepareIncentive(JsonMap, RemoteListener) {}
void VelkRemoteService::ApplyIncentive(JsonMap, RemoteListener) {}
void VelkRemoteService::FetchAllCustomAttributes(JsonMap, RemoteListener) {}
void VelkRemoteService::StoreCustomAttributes(JsonMap, RemoteListener) {}
void VelkRemoteService::StoreCounters(JsonMap, RemoteListener) {}
void VelkRemoteService::LogCount(JsonMap) {}
void VelkRemoteService::RecordEvents(JsonList, RemoteListener) {}

} // namespace economy
