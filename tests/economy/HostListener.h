#pragma once

#include "economy/core/EconomyListener.h"
#include "economy/model/Purchase.h"
#include "platform/base/EnumNames.h"

#include <functional>
#include <string>

namespace economy {

/// Writes down every report the host hears, one line each, and answers HandlePurchase as the test says.
class HostListener : public EconomyListener {
public:
    std::string heard;
    bool takesPurchases = true;
    /// Runs inside HandlePurchase, as a host's own granting would.
    std::function<void(const std::shared_ptr<RealMoneyPurchase>&)> onHandle;

    void OnTransactionFailed(
        std::shared_ptr<TransactionRecord>, EconomyErrorCode code, const std::string& message) override
    {
        note("OnTransactionFailed " + platform::enumName(code) + " " + message);
    }
    void OnTransactionWarning(std::shared_ptr<TransactionRecord>) override { note("OnTransactionWarning"); }
    void OnTransactionFinished(std::shared_ptr<TransactionRecord>) override { note("OnTransactionFinished"); }
    void OnRestoreNonConsumablePurchasesInitiated() override { note("OnRestoreNonConsumablePurchasesInitiated"); }
    void OnRestoreNonConsumablePurchasesError(EconomyErrorCode code, const std::string& message) override
    {
        note("OnRestoreNonConsumablePurchasesError " + platform::enumName(code) + " " + message);
    }
    void OnPurchaseCancel(const std::string& sku, const AdditionalDetails&) override
    {
        note("OnPurchaseCancel " + sku);
    }
    void OnPurchaseWarning(const std::string& sku, const AdditionalDetails&) override
    {
        note("OnPurchaseWarning " + sku);
    }
    void OnPurchaseSuccessPendingGrant(const std::string& sku, const AdditionalDetails&) override
    {
        note("OnPurchaseSuccessPendingGrant " + sku);
    }
    void OnPurchaseError(const std::string& sku, EconomyErrorCode code, const std::string& message,
        const AdditionalDetails& details) override
    {
        note("OnPurchaseError " + sku + " " + platform::enumName(code) + " " + message);
    }
    bool HandlePurchase(
        std::shared_ptr<RealMoneyPurchase> purchase, const std::string& digest, const AdditionalDetails&) override
    {
        note("HandlePurchase " + (purchase ? purchase->TransactionIdentifier.value_or("") : std::string("none")) + " "
            + digest);
        if (onHandle)
            onHandle(purchase);
        return takesPurchases;
    }
    void OnPurchaseFinished(std::shared_ptr<RealMoneyPurchase> purchase) override
    {
        note("OnPurchaseFinished " + purchase->TransactionIdentifier.value_or(""));
    }
    void OnSyncFailed(EconomyErrorCode code, const std::string& message) override
    {
        note("OnSyncFailed " + platform::enumName(code) + " " + message);
    }
    void OnSync(bool fullSync) override { note(fullSync ? "OnSync full" : "OnSync player"); }
    void OnPurchasePendingApproval(const std::string& sku) override { note("OnPurchasePendingApproval " + sku); }

    /// What was heard since the last call.
    std::string take() { return std::exchange(heard, {}); }

private:
    void note(const std::string& line) { heard += line + ";"; }
};

} // namespace economy
