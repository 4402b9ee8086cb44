#pragma once

#include "economy/store/PurchaseListeners.h"

namespace economy {

/// Hears the player's real-money purchase history, and offers the purchases not yet granted to the host again.
// TODO(feature): it offers nothing yet.
class RealMoneyPurchaseSyncer : public RealMoneyPurchaseHistoryListener {
public:
    void OnSuccess(const platform::List<std::shared_ptr<RealMoneyPurchase>>&) override {}
    void OnError(EconomyErrorCode, const std::string&) override {}
};

} // namespace economy
