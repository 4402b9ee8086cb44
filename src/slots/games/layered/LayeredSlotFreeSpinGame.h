#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class ReelLayer;

/// The free-spin game of a machine whose reels lie in several layers.
class LayeredSlotFreeSpinGame : public FreeSpinGame {
public:
    // TODO(reel game variants): build and spin the layers.
    List<Shared<ReelLayer>> reelLayers;
};

} // namespace casino
