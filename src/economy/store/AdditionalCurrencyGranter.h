#pragma once

#include "economy/core/Json.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <string>

namespace economy {

class RealMoneyPurchase;

/// Extra currency granted together with a real-money purchase: a list of amounts in the currencies' order, carried in
/// the purchase's extra data and signed by the client, so that the service can tell it was not altered.
class AdditionalCurrencyGranter {
public:
    using Grant = platform::OrderedMap<std::string, int64_t>;

    static constexpr const char* ADDITIONAL_CURRENCY_GRANT_XDATA_KEY = "additional_currency_grant";
    static constexpr const char* ADDITIONAL_GRANT_SIGNATURE_XDATA_KEY = "additional_grant_signature";
    static constexpr const char* LOG_TAG = "ADDITIONAL_CURRENCY_GRANTER";

    /// Puts the grant into the purchase request's additional properties, which come back as the purchase's extra data.
    static void PrepareAdjustment(const JsonMap& additionalProperties, const Grant& additionalCurrencyGrant);
    /// One amount per known currency, by ordinal; unknown currencies and amounts that are not above zero are left out.
    static platform::List<int64_t> BuildCurrencyAdjustment(const Grant& additionalCurrencyGrant);
    /// Signs the grant held in the purchase's extra data, replacing an earlier signature.
    static void ApplySignature(RealMoneyPurchase& purchase);
    /// The keyed digest of "identifier---amounts---".
    static std::string BuildSignature(const std::string& transactionIdentifier, const platform::List<int64_t>& amounts);
    static std::string longToString(int64_t i) { return std::to_string(i); }
};

} // namespace economy
