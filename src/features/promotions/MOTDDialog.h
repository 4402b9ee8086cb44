#pragma once

#include "core/Prelude.h"

namespace casino {

/// A message of the day.
class MOTDDialog {
public:
    // TODO(messages): not built yet; these members answer as an inactive feature would.
    static std::string getSkuGameUnlockPhylum() { return {}; }
};

} // namespace casino
