#pragma once

#include "economy/core/EconomyListener.h"
#include "platform/scene/Component.h"

#include <memory>

namespace economy {

/// Stands between the library and the host's listener, and calls the host a frame after the library did.
// TODO(feature): the proxy passes nothing on yet; the host hears nothing.
class MobileEconomyListenerProxy : public platform::Component, public EconomyListener {
public:
    void SetListener(std::shared_ptr<EconomyListener> value) { listener = std::move(value); }

    void OnTransactionFailed(std::shared_ptr<TransactionRecord>, EconomyErrorCode, const std::string&) override {}
    void OnTransactionWarning(std::shared_ptr<TransactionRecord>) override {}
    void OnTransactionFinished(std::shared_ptr<TransactionRecord>) override {}
    void OnRestoreNonConsumablePurchasesInitiated() override {}
    void OnRestoreNonConsumablePurchasesError(EconomyErrorCode, const std::string&) override {}
    void OnPurchaseCancel(const std::string&, const AdditionalDetails&) override {}
    void OnPurchaseWarning(const std::string&, const AdditionalDetails&) override {}
    void OnPurchaseSuccessPendingGrant(const std::string&, const AdditionalDetails&) override {}
    void OnPurchaseError(const std::string&, EconomyErrorCode, const std::string&, const AdditionalDetails&) override {}
    bool HandlePurchase(std::shared_ptr<RealMoneyPurchase>, const std::string&, const AdditionalDetails&) override
    {
        return false;
    }
    void OnPurchaseFinished(std::shared_ptr<RealMoneyPurchase>) override {}
    void OnSyncFailed(EconomyErrorCode, const std::string&) override {}
    void OnSync(bool) override {}
    void OnPurchasePendingApproval(const std::string&) override {}

private:
    std::shared_ptr<EconomyListener> listener;
};

} // namespace economy
