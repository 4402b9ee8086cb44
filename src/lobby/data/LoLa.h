#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

class GameTimerRange;

/// The lobby's layout file.
class LoLa {
public:
    // TODO(lobby): fetch the layout. Until then these members answer as an inactive feature would.
    static inline std::string versionUrl;
    static inline Shared<GameTimerRange> sneakPreviewTimeRange;
    static Routine getDataFromS3() { return {}; }
};

} // namespace casino
