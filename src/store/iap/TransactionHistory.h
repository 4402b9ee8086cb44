#pragma once

#include "platform/base/DateTime.h"

#include <string>

namespace iap {

/// One past purchase, as the payments back end remembers it.
struct TransactionHistory {
    std::string TransactionId;
    std::string ProductId;
    /// The platform on which it was bought.
    std::string os;
    /// In UTC; the earliest date when the back end's text did not read.
    platform::DateTime TransactionDate;
};

/// One page of the purchase history. The payments client corrects values out of range before it asks.
struct TransactionHistoryRequest {
    int Page = 1;
    int PerPage = 100;
};

} // namespace iap
