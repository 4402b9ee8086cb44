#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// A machine with a small second game on a layer above its main reels.
class DeprecatedMultiSlotBaseGame : public SlotBaseGame {
public:
    // TODO(multi-games): run the second game. Until then this member answers as an inactive feature would.
    Ref<SceneObject> getReelRootAtLayer(int rootIndex, int layerIndex) { return nullptr; }
};

} // namespace casino
