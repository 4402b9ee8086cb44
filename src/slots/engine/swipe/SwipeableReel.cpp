/*
 * Turns a vertical drag over a reel into a pull on that reel's linked reels, and into a spin once
 * the pull is long enough. Each update() either drags or lets go. A drag fetches the linked reels
 * once and holds them in draggedReels until a spin is accepted or they are put back to 0.
 */
#include "slots/engine/swipe/SwipeableReel.h"

#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/touch/TouchInput.h"

#include "app/Glb.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(SwipeableReel, SwipeArea);
REGISTER_RESET(SwipeableReel);

void SwipeableReel::resetStaticClassData()
{
    canSwipeToSpin = true;
}

void SwipeableReel::init(const Shared<SlotReel>& attachedReel, const Ref<ReelGame>& reelGame)
{
    myReel = attachedReel;
    myGame = reelGame;
    swipeDistanceBeforeSpin = 0.5f;
    fitToReel();
}

void SwipeableReel::fitToReel()
{
    const float rows = static_cast<float>(std::max(myReel->visibleSymbols.count(), 1));
    const float cellHeight = myReel->symbolHeight > 0 ? myReel->symbolHeight : myReel->verticalSpacing();
    // Three rows of height 2 give a height of 6 and a centre at y 2, so the origin lies in the
    // middle of the lowest cell.
    size = {myGame->payBoxSize.x, rows * cellHeight};
    center = {0, (rows - 1) * cellHeight / 2};
}

Rect SwipeableReel::getScreenRect()
{
    // Reels change their height during play.
    if (myReel && myGame)
        fitToReel();
    return SwipeArea::getScreenRect();
}

void SwipeableReel::update()
{
    if (TouchInput::swipeArea != this || !TouchInput::isDragging || !canBeDragged()) {
        letGo();
        return;
    }

    // With 3 rows in 360 pixels a cell is 120, so a y that has dropped by 60 makes 0.5 cells,
    // enough for a Down spin.
    const float cellPixels = getScreenRect().height / static_cast<float>(std::max(myReel->visibleSymbols.count(), 1));
    if (cellPixels > 0)
        dragBy(static_cast<float>(TouchInput::downPosition.y - TouchInput::position.y) / cellPixels);
}

bool SwipeableReel::canBeDragged() const
{
    // The type check here is what lets dragBy() use the cast game without a test.
    if (!canSwipeToSpin || !myReel || !myGame.is<SlotBaseGame>() || myGame != ReelGame::activeGame())
        return false;
    return myGame->engine->isStopped() && !myGame->isSpinBlocked() && Glb::isNothingHappening();
}

void SwipeableReel::dragBy(float cells)
{
    if (draggedReels.empty())
        draggedReels = myGame->engine->getLinkedReels(myReel);
    for (const auto& reel : draggedReels)
        reel->dragTo(clampTo(cells, -swipeDistanceBeforeSpin, swipeDistanceBeforeSpin));
    if (std::abs(cells) < swipeDistanceBeforeSpin)
        return;

    // One touch asks for one spin.
    TouchInput::swipeArea = nullptr;
    const auto direction = cells > 0 ? SlotReel::ESpinDirection::Down : SlotReel::ESpinDirection::Up;
    // If the spin is refused, draggedReels stays filled, and the next update() without a drag puts
    // the reels back.
    if (myGame.as<SlotBaseGame>()->validateSpin(false, true, direction))
        clearLinkedReelData();
}

void SwipeableReel::letGo()
{
    for (const auto& reel : std::exchange(draggedReels, {}))
        reel->dragTo(0);
}

void SwipeableReel::clearLinkedReelData()
{
    draggedReels.clear();
}

} // namespace casino
