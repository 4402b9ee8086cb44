#pragma once

#include "core/Prelude.h"

namespace casino {

/// Introduces the larger amounts at the bet buttons.
class HyperEconomyIntroBet {
public:
    // TODO(purchases): show the introduction. Until then these members answer as an inactive feature would.
    static bool shouldShow() { return false; }
};

} // namespace casino
