#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class TouchArea;
} // namespace platform

namespace casino {

/// The race's counter beside the reels.
class RaceToRichesInGameCounter : public RuxoCoroutineBehaviour {
public:
    // TODO(quests): show the count. Until then these members answer as an inactive feature would.
    Ref<TouchArea> buttonCollider;
};

} // namespace casino
