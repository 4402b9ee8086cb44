#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The base of the quests.
class Quest {
public:
    // TODO(quests): there is no progress to drop yet.
    static void invalidateCachedProgress() {}

    // TODO(quests): run the quest. Until then these members answer as an inactive feature would.
    static inline Shared<Quest> activeQuest;
    static inline std::string baseUrl;
    static inline int resetCounter = 0;
    static inline Shared<JSON> milestone;
};

} // namespace casino
