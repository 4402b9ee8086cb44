#pragma once

#include "economy/core/EconomyListener.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace economy {

/// Stands between the library and the host's listener: every report reaches the host one frame after the library
/// made it, so that the host never runs inside one of the library's own steps.
class MobileEconomyListenerProxy : public platform::Component, public EconomyListener {
public:
    static constexpr const char* LOG_TAG = "MOBILE_ECONOMY_LISTENER_PROXY";

    /// Read when a delivery falls due, so a listener set in between receives it.
    const std::shared_ptr<EconomyListener>& Listener() const { return listener; }
    void SetListener(std::shared_ptr<EconomyListener> value) { listener = std::move(value); }

    void OnTransactionFailed(
        std::shared_ptr<TransactionRecord> record, EconomyErrorCode code, const std::string& message) override;
    void OnTransactionWarning(std::shared_ptr<TransactionRecord> record) override;
    void OnTransactionFinished(std::shared_ptr<TransactionRecord> record) override;
    void OnRestoreNonConsumablePurchasesInitiated() override;
    void OnRestoreNonConsumablePurchasesError(EconomyErrorCode code, const std::string& message) override;
    void OnPurchaseCancel(const std::string& itemSku, const AdditionalDetails& details) override;
    void OnPurchaseWarning(const std::string& itemSku, const AdditionalDetails& details) override;
    void OnPurchaseSuccessPendingGrant(const std::string& itemSku, const AdditionalDetails& details) override;
    void OnPurchaseError(const std::string& itemSku, EconomyErrorCode code, const std::string& message,
        const AdditionalDetails& details) override;
    /// Always false: the host's answer comes a frame later, and the proxy finishes the purchase itself when the host
    /// took it.
    bool HandlePurchase(std::shared_ptr<RealMoneyPurchase> purchase, const std::string& digest,
        const AdditionalDetails& details) override;
    void OnPurchaseFinished(std::shared_ptr<RealMoneyPurchase> purchase) override;
    void OnSyncFailed(EconomyErrorCode code, const std::string& message) override;
    void OnSync(bool fullSync) override;
    void OnPurchasePendingApproval(const std::string& itemSku) override;

    platform::Routine OnTransactionFailedRoutine(
        std::shared_ptr<TransactionRecord> record, EconomyErrorCode code, std::string message);
    platform::Routine OnTransactionWarningRoutine(std::shared_ptr<TransactionRecord> record);
    platform::Routine OnTransactionFinishedRoutine(std::shared_ptr<TransactionRecord> record);
    platform::Routine OnRestoreNonConsumablePurchasesErrorRoutine(EconomyErrorCode code, std::string message);
    platform::Routine OnRestoreNonConsumablePurchasesInitiatedRoutine();
    platform::Routine OnPurchaseErrorRoutine(
        std::string itemSku, EconomyErrorCode code, std::string message, AdditionalDetails details);
    platform::Routine OnPurchaseSuccessPendingGrantRoutine(std::string itemSku, AdditionalDetails details);
    platform::Routine OnPurchaseCancelRoutine(std::string itemSku, AdditionalDetails details);
    platform::Routine OnPurchaseWarningRoutine(std::string itemSku, AdditionalDetails details);
    platform::Routine HandlePurchaseRoutine(
        std::shared_ptr<RealMoneyPurchase> purchase, std::string digest, AdditionalDetails details);
    platform::Routine OnPurchaseFinishedRoutine(std::shared_ptr<RealMoneyPurchase> purchase);
    platform::Routine OnSyncFailedRoutine(EconomyErrorCode code, std::string message);
    platform::Routine OnSyncRoutine(bool fullSync);
    platform::Routine OnPurchasePendingApprovalRoutine(std::string itemSku);

private:
    /// Logs the call and starts its delivery, whose first step only waits for the next frame.
    void post(const char* logLine, platform::Routine delivery);

    std::shared_ptr<EconomyListener> listener;
};

} // namespace economy
