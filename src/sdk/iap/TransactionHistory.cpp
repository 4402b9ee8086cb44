#include "sdk/iap/TransactionHistory.h"

#include "platform/base/Regex.h"
#include "sdk/json/CollectionsUtil.h"

namespace iap {

TransactionHistory TransactionHistory::FromHistoryEntry(const sdk::JsonObject& entry)
{
    using namespace sdk::CollectionsUtil;
    TransactionHistory record;
    record.TransactionId = GetString(entry, "transaction_identifier");
    record.ProductId = GetString(entry, "product_id");
    record.os = GetString(entry, "os");
    record.TransactionDate = parseOccurredAt(GetString(entry, "occurred_at")).value_or(platform::DateTime());
    return record;
}

std::optional<platform::DateTime> TransactionHistory::parseOccurredAt(std::string_view text)
{
    // The general date reader takes many forms; the back end promises one, and anything else is no date.
    static const platform::Regex exact(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})Z$)");
    const auto parts = exact.match(text);
    if (!parts)
        return std::nullopt;
    const auto number = [&](int group) { return std::stoi(parts->groups[group]); };
    try {
        return platform::DateTime(number(1), number(2), number(3), number(4), number(5), number(6));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace iap
