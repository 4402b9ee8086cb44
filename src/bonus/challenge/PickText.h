#pragma once

#include "core/Prelude.h"

namespace casino {

/// Reads a pick whose text is its prize, as many challenge bonuses send their credit picks.
class PickText {
public:
    /// The text as a decimal amount at the lowest bet, times both wager multipliers of the game being played. A text
    /// that is no whole number logs an error and counts nothing.
    static int64_t credits(const std::string& text);
};

} // namespace casino
