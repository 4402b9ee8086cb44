#include "economy/core/EconomyManager.h"

#include "economy/store/PurchaseListeners.h"

namespace economy {

// TODO(feature): the purchase history is not fetched yet; the listener is not told.
void EconomyManager::FetchRealMoneyPurchaseHistory(std::shared_ptr<RealMoneyPurchaseHistoryListener>) {}

} // namespace economy
