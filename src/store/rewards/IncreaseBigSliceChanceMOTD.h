#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces better chances of a big slice.
class IncreaseBigSliceChanceMOTD {
public:
    // TODO(mystery gifts): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
