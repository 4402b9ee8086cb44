#pragma once

#include "core/Prelude.h"

namespace casino {

/// The arguments that restrict a message of the day to some players.
class MOTDTokens {
public:
    /// The token is in lower case. One that is not known passes.
    static bool passes(const std::string& token);

    /// "5:10" or "[5:10]", both ends included. Nothing is within a malformed range.
    static bool inRange(const std::string& range, int value);

    static int getIDFAGroup() { return 0; }
};

} // namespace casino
