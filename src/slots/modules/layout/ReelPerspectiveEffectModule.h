#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Draws the reels as drums seen in perspective: symbols shrink and slide sideways towards a reel's top and bottom.
class ReelPerspectiveEffectModule : public SlotModule {
public:
    static void describe(Description<ReelPerspectiveEffectModule>& type);

    bool needsToExecuteOnSymbolPositionChanged() override { return true; }
    void OnSymbolPositionChanged(
        float symbolNormalizedPosY, int reelIndex, const Ref<SymbolAnimator>& symbolAnimator) override;

    /// Full size in the middle of the reel, the smallest at its edges.
    Vec3 getPerspectiveTransformedSymbolScale(float symbolNormalizedPosition) const;
    float getPerspectiveTransformedHorizontalOffset(float symbolNormalizedPosition, int reelIndex) const;

    float minSymbolScaleY = 0.71f;
    float minSymbolScaleX = 0.86f;
    /// By reel index: how far a symbol at the reel's edge lies to the side.
    List<float> reelSymbolHorizontalOffsets;
};

} // namespace casino
