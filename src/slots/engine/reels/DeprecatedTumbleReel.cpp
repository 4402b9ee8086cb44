#include "slots/engine/reels/DeprecatedTumbleReel.h"

#include "slots/engine/SlotEngine.h"

namespace casino {

namespace {
/// The distance, in the units of the reel root, that a cascade game drops its symbols by.
constexpr float DROP_HEIGHT = 6;
} // namespace

void DeprecatedTumbleReel::frameUpdate()
{
    if (spinState == ESpinState::BeginRollback)
        spinState = ESpinState::Spinning;
    else if (spinState == ESpinState::Spinning)
        newSymbolsGrabbed = 0;
    else if (spinState == ESpinState::SpinEnding)
        updateSpinEnding();
}

void DeprecatedTumbleReel::updateSpinEnding()
{
    reelPosition = reelStopIndex;
    spinDirection = ESpinDirection::Down;
    showStripAtPosition();
    // The symbols wait out of sight until the cascade drops them in.
    slideSymbols(-DROP_HEIGHT / verticalSpacing());
    spinState = ESpinState::Stopped;

    const bool bonusHit = showsSymbolContaining("BN");
    const bool scatterHit = showsSymbolContaining("SC");
    engine()->bonusHits += bonusHit ? 1 : 0;
    engine()->scatterHits += scatterHit ? 1 : 0;
}

} // namespace casino
