#pragma once

#include "core/Prelude.h"

namespace casino {

/// The table of experience levels.
class ExperienceLevelData {
public:
    // TODO(levelup): the table, from which this is taken.
    static inline int maxLevel = 0;
    static void populateStartup() {}
};

} // namespace casino
