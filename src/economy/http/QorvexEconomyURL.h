#pragma once

#include "platform/base/OrderedMap.h"

#include <string>
#include <string_view>

namespace economy {

/// Writes text so that it can travel inside an address or a form value, and reads such text back.
class QorvexEconomyURL {
public:
    static constexpr std::string_view safeChars = "-_.~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    /// Copies the safe characters and writes every other UTF-16 unit as "%" and its value in upper-case hex, at least
    /// two digits: "é" becomes "%E9" and "€" "%20AC".
    static std::string Encode(std::string_view text);
    static std::string Decode(std::string_view text);
    /// The pairs of a query such as "a=1&b=2"; a later key wins, and a piece without "=" is skipped.
    static platform::OrderedMap<std::string, std::string> KeyValue(std::string_view query);
};

} // namespace economy
