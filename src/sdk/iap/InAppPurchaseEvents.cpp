/*
 * Builds the event arguments that the facade raises: success factories fix the status and take the
 * payload, while failure factories take a status and message and leave the payload empty. Each
 * call also logs a deprecation notice.
 */
#include "sdk/iap/InAppPurchaseEvents.h"

#include "sdk/logging/Logger.h"

namespace iap {

namespace {

// All three argument types log under the OnReadyEventArgs category, so look there for notices
// about the others too.
void deprecated(std::string_view notice)
{
    sdk::Log<OnReadyEventArgs>::LogOnce(sdk::LogLevel::Warn, notice);
}

} // namespace

OnReadyEventArgs OnReadyEventArgs::CreateSuccess()
{
    deprecated("DEPRECATED: OnReadyEventArgs.CreateSuccess");
    // The fields not named keep their defaults, so both messages are empty.
    return {.Status = InAppPurchaseStatus::Success};
}

OnReadyEventArgs OnReadyEventArgs::CreateFailure(
    InAppPurchaseStatus status, std::string errorMessage, std::string recoverMessage)
{
    deprecated("DEPRECATED: OnReadyEventArgs.CreateFailure");
    // Aggregate initialization goes by position, so reordering the struct's fields would silently
    // swap the two strings.
    return {status, std::move(errorMessage), std::move(recoverMessage)};
}

GetProductsEventArgs GetProductsEventArgs::CreateSuccess(iap::PurchasableItems items)
{
    deprecated("DEPRECATED: GetProductsEventArgs.CreateSuccess");
    return {InAppPurchaseStatus::Success, {}, std::move(items)};
}

GetProductsEventArgs GetProductsEventArgs::CreateFailure(InAppPurchaseStatus status, std::string errorMessage)
{
    deprecated("DEPRECATED: GetProductsEventArgs.CreateFailure");
    // The status is passed through unchecked; callers must not pass Success here.
    return {status, std::move(errorMessage), {}};
}

GetTransactionHistoryEventArgs GetTransactionHistoryEventArgs::CreateSuccess(platform::List<TransactionHistory> history)
{
    deprecated("DEPRECATED: GetTransactionHistoryEventArgs.CreateSuccess");
    return {InAppPurchaseStatus::Success, {}, std::move(history)};
}

GetTransactionHistoryEventArgs GetTransactionHistoryEventArgs::CreateFailure(
    InAppPurchaseStatus status, std::string errorMessage)
{
    deprecated("DEPRECATED: GetTransactionHistoryEventArgs.CreateFailure");
    return {status, std::move(errorMessage), {}};
}

} // namespace iap
