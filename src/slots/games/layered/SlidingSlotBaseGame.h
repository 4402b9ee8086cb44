#pragma once

#include "slots/games/layered/LayeredSlotBaseGame.h"

namespace casino {

class ReelGameBackground;

/// The base game of a machine whose front reels move, spin by spin, in front of the columns that the server names.
class SlidingSlotBaseGame : public LayeredSlotBaseGame {
public:
    void setReelStopOrder() override;
    void setEngine() override;

protected:
    void onCreate() override;

    /// The slide into free spins that the sliding machines share: `slide` is given 0 to 1 over `slideTime` and
    /// `finished` is called at its end, while the top bar leaves to the left and `wings` tween to their free-spin
    /// layout. The caller waits for its own sign that the slide is over.
    void beginSlideIntoFreeSpins(Delegate<void(float)> slide, Delegate<void()> finished,
        const Ref<ReelGameBackground>& wings, float slideTime, float wingExpandTime);
    /// Sets the local x of the background that slides, where there is one.
    static void placeSlidingBackground(const Ref<SceneObject>& background, float x);
};

} // namespace casino
