#pragma once

#include "core/Prelude.h"

namespace casino {

/// Opens the feature that a call to action names.
class DoSomething {
public:
    // TODO(promotions): not built yet; these members answer as an inactive feature would.
    static void now(const std::string& action) {}
    static bool getIsValidToSurface(const std::string& action) { return false; }
};

} // namespace casino
