#pragma once

#include "slots/engine/LayeredSlotEngine.h"

namespace casino {

/// A layered engine that lets the modules slide the front reels into place before any reel stops.
class SlidingSlotEngine : public LayeredSlotEngine {
public:
    using LayeredSlotEngine::LayeredSlotEngine;

    void stopReels() override;
    void tempPostReelSetDataChangedHandler() override;

protected:
    void updateStateEndSpin() override;
    void callReelsStoppedCallback() override;

private:
    Routine reelsSlidingCoroutine();
    Routine endSliding();

    bool hasSlidThisSpin = false;
    bool isSlideLocked = false;
};

} // namespace casino
