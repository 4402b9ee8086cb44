#pragma once

#include "economy/store/PurchaseListeners.h"

namespace economy {

/// Offers the host again every purchase in the service's history that it has not finished, once, when the game
/// config asks the start-up to retry real-money purchases.
class RealMoneyPurchaseSyncer : public RealMoneyPurchaseHistoryListener {
public:
    static constexpr const char* LOG_TAG = "RealMoneyPurchaseSyncer";

    void OnSuccess(const platform::List<std::shared_ptr<RealMoneyPurchase>>& purchases) override;
    /// Only logged: the retry is not asked again until the game config asks again.
    void OnError(EconomyErrorCode errorCode, const std::string& errorMessage) override;
};

} // namespace economy
