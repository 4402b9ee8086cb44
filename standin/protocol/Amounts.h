#pragma once

#include "standin/core/Prelude.h"

#include <string_view>

namespace standin::Amounts {

/// A count that an action names: credits, a bet, points or levels. Counts are whole, so a fraction, a text or a number
/// beyond the range of credits refuses the batch rather than being cut down to a count that nobody asked for. An absent
/// count is 0.
int64_t whole(const DataNode& action, std::string_view key);

} // namespace standin::Amounts
