#pragma once

#include "ui/touch/SwipeArea.h"

namespace casino {

class ReelGame;
class SlotReel;

/// Lets the player drag a resting reel, and start a spin by dragging it far enough.
class SwipeableReel : public SwipeArea {
public:
    static void resetStaticClassData();

    void init(const Shared<SlotReel>& attachedReel, const Ref<ReelGame>& reelGame);
    Rect getScreenRect() override;
    /// Forgets the reels that were being dragged, and leaves them where they are.
    void clearLinkedReelData();

    static inline bool canSwipeToSpin = true;

    Ref<SlotReel> myReel;
    /// In cells.
    float swipeDistanceBeforeSpin = 0.5f;

protected:
    void update() override;

private:
    void fitToReel();
    bool canBeDragged() const;
    void dragBy(float cells);
    void letGo();

    Ref<ReelGame> myGame;
    List<Shared<SlotReel>> draggedReels;
};

} // namespace casino
