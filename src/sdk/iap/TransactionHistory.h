#pragma once

#include "platform/base/DateTime.h"
#include "sdk/json/JsonValue.h"

#include <optional>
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

    /// One entry of the back end's history: "transaction_identifier", "product_id", "os" and "occurred_at", a UTC
    /// time written exactly as "yyyy-MM-dd'T'HH:mm:ss'Z'".
    static TransactionHistory FromHistoryEntry(const sdk::JsonObject& entry);
    /// None unless the text has exactly that form.
    static std::optional<platform::DateTime> parseOccurredAt(std::string_view text);
};

/// One page of the purchase history. The payments client corrects values out of range before it asks.
struct TransactionHistoryRequest {
    int Page = 1;
    int PerPage = 100;
};

} // namespace iap
