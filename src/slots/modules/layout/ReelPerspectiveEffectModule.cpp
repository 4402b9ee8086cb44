/*
 * Restyles a symbol each time its position on the reel changes. The normalized position gives both
 * a scale and a sideways offset, which are written to the animator's transform as absolute values,
 * so nothing accumulates over repeated calls.
 */
#include "slots/modules/layout/ReelPerspectiveEffectModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(ReelPerspectiveEffectModule, SlotModule);

void ReelPerspectiveEffectModule::describe(Description<ReelPerspectiveEffectModule>& type)
{
    type.field("minSymbolScaleY", &ReelPerspectiveEffectModule::minSymbolScaleY)
        .field("minSymbolScaleX", &ReelPerspectiveEffectModule::minSymbolScaleX)
        .field("reelSymbolHorizontalOffsets", &ReelPerspectiveEffectModule::reelSymbolHorizontalOffsets);
}

// With the default fields, a symbol at the edge is drawn at 0.86 of its width and 0.71 of its
// height, and one in the middle at 1 for both.
Vec3 ReelPerspectiveEffectModule::getPerspectiveTransformedSymbolScale(float symbolNormalizedPosition) const
{
    return {CommonEffects::triangleLERP(symbolNormalizedPosition, minSymbolScaleX, 1),
        CommonEffects::triangleLERP(symbolNormalizedPosition, minSymbolScaleY, 1), 1};
}

float ReelPerspectiveEffectModule::getPerspectiveTransformedHorizontalOffset(
    float symbolNormalizedPosition, int reelIndex) const
{
    // A reel without an entry gets offset 0, so its symbols stay in a straight column.
    const float offset = reelSymbolHorizontalOffsets.hasIndex(reelIndex) ? reelSymbolHorizontalOffsets[reelIndex] : 0;
    return CommonEffects::inverseTriangleLERP(symbolNormalizedPosition, 0, offset);
}

void ReelPerspectiveEffectModule::OnSymbolPositionChanged(
    float symbolNormalizedPosY, int reelIndex, const Ref<SymbolAnimator>& symbolAnimator)
{
    if (!symbolAnimator)
        return;
    const Ref<Transform> place = symbolAnimator->transform();
    place->setLocalScale(getPerspectiveTransformedSymbolScale(symbolNormalizedPosY));
    const Vec3 position = place->localPosition();
    // Replaces x outright but keeps y and z, so the symbol's travel along the reel is untouched.
    place->setLocalPosition(
        {getPerspectiveTransformedHorizontalOffset(symbolNormalizedPosY, reelIndex), position.y, position.z});
}

} // namespace casino
