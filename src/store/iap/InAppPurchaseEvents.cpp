/*
 * Builds the results of three store requests: readiness, products and transaction history. Each
 * has one factory for success and one for failure, and every factory reports its own name as
 * deprecated before it returns. A success carries the data and an empty error message, a failure
 * the message and empty data.
 */
#include "store/iap/InAppPurchaseEvents.h"

#include "sdk/logging/Logger.h"

namespace iap {

namespace {

void deprecated(std::string_view call)
{
    // All the factories log through the logger of OnReadyEventArgs, so the class at fault is told
    // by the text and not by the logger.
    sdk::Log<OnReadyEventArgs>::LogOnce(sdk::LogLevel::Warn, "DEPRECATED: " + std::string(call));
}

} // namespace

OnReadyEventArgs OnReadyEventArgs::CreateSuccess()
{
    deprecated("OnReadyEventArgs.CreateSuccess");
    // Only the status is named; the messages keep their defaults.
    return {.Status = InAppPurchaseStatus::Success};
}

OnReadyEventArgs OnReadyEventArgs::CreateFailure(
    InAppPurchaseStatus status, std::string errorMessage, std::string recoverMessage)
{
    deprecated("OnReadyEventArgs.CreateFailure");
    // The status is stored as given, with no check that it differs from Success.
    return {status, std::move(errorMessage), std::move(recoverMessage)};
}

GetProductsEventArgs GetProductsEventArgs::CreateSuccess(iap::PurchasableItems items)
{
    deprecated("GetProductsEventArgs.CreateSuccess");
    return {InAppPurchaseStatus::Success, {}, std::move(items)};
}

GetProductsEventArgs GetProductsEventArgs::CreateFailure(InAppPurchaseStatus status, std::string errorMessage)
{
    deprecated("GetProductsEventArgs.CreateFailure");
    return {status, std::move(errorMessage), {}};
}

GetTransactionHistoryEventArgs GetTransactionHistoryEventArgs::CreateSuccess(platform::List<TransactionHistory> history)
{
    deprecated("GetTransactionHistoryEventArgs.CreateSuccess");
    return {InAppPurchaseStatus::Success, {}, std::move(history)};
}

GetTransactionHistoryEventArgs GetTransactionHistoryEventArgs::CreateFailure(
    InAppPurchaseStatus status, std::string errorMessage)
{
    deprecated("GetTransactionHistoryEventArgs.CreateFailure");
    return {status, std::move(errorMessage), {}};
}

} // namespace iap
