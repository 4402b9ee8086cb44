#include "standin/protocol/Amounts.h"

#include "platform/base/Format.h"
#include "standin/core/Refusal.h"

#include <cmath>

namespace standin::Amounts {

int64_t whole(const DataNode& action, std::string_view key)
{
    const DataNode& count = action.get(key);
    if (count.isNull() || count.isInteger())
        return count.asLong();
    // Beyond 2^53 a real no longer tells its fraction, and no count of the game comes near.
    constexpr double largestExact = 9'007'199'254'740'992.0;
    const double value = count.asDouble(NAN);
    if (!count.isNumber() || std::trunc(value) != value || std::abs(value) > largestExact)
        throw Refusal(formatText(
            "The {0} of {1} is not a whole number: {2}", key, action.get("type").asString(), count.toText()));
    return static_cast<int64_t>(value);
}

} // namespace standin::Amounts
