#pragma once

#include "core/Prelude.h"

namespace casino {

/// Turns the server's credit amounts into what the player sees: multiplied by the economy's factor, and formatted.
class CreditsEconomy {
public:
    /// With zero or less, the edition's own multiplier holds.
    static void setMultiplier(int64_t multiplier);
    static int64_t economyMultiplier();
    static int64_t multipliedCredits(int64_t credit);

    static std::string convertCredits(int64_t credit, bool shouldFormat = true);
    /// Such as "1.5M".
    static std::string convertCreditsAbbreviated(
        int64_t credit, bool shouldIncludeAbbreviationLetter = true, int decimalDigits = 1);
    /// The name of the amount's largest digit group, such as "million"; empty below a thousand.
    static std::string maxGrouperString(int64_t credit, bool doAllCaps = false);
};

} // namespace casino
