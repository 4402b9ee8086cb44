#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class ReelLayer;

/// The base game of a machine whose reels lie in several layers.
class LayeredSlotBaseGame : public SlotBaseGame {
public:
    // TODO(reel game variants): build and spin the layers.
    List<Shared<ReelLayer>> reelLayers;
};

} // namespace casino
