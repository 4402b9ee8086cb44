#pragma once

#include "core/Prelude.h"

namespace casino {

/// Introduces the super streak.
class SuperStreakMotd {
public:
    // TODO(super streak): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
