#pragma once

#include "core/Prelude.h"

namespace casino {

/// The base of the quests.
class Quest {
public:
    // TODO(quests): there is no progress to drop yet.
    static void invalidateCachedProgress() {}
};

} // namespace casino
