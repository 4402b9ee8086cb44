/*
 * Plays the landing of a symbol by scaling a pivot found by name among its descendants. The
 * pivot's resting position and scale are read when the art is built, and both the reset on
 * activation and the landing work from them. A model without that pivot skips both.
 */
#include "slots/engine/symbols/SymbolAnimator3d.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(SymbolAnimator3d, SymbolAnimator);

void SymbolAnimator3d::describe(Description<SymbolAnimator3d>& type)
{
    type.field("paytableSizer", &SymbolAnimator3d::paytableSizer);
}

void SymbolAnimator3d::buildArt()
{
    // The model is this object itself.
    if (!scalingSymbolPart)
        scalingSymbolPart = sceneObject();

    scalePivot = sceneObject()->findDescendant(SCALE_PIVOT_NAME);
    if (scalePivot) {
        pivotPosition = scalePivot->transform()->localPosition();
        pivotScale = scalePivot->transform()->localScale();
    }
}

void SymbolAnimator3d::activate(bool isFlattenedSymbol)
{
    // A landing cut short may leave the pivot in mid squash, so a symbol put to use again starts
    // from its resting pose.
    SymbolAnimator::activate(isFlattenedSymbol);
    if (scalePivot) {
        scalePivot->transform()->setLocalPosition(pivotPosition);
        scalePivot->transform()->setLocalScale(pivotScale);
    }
}

Routine SymbolAnimator3d::doSquashAndSquish()
{
    struct Step {
        Vec3 scale;
        float seconds;
        Ease ease;
    };
    const Step steps[] = {
        {{landScaleAmountX, landScaleAmountY, landScaleAmountZ}, landScaleTime1, landEaseType1},
        {{landScaleAmount2X, landScaleAmount2Y, landScaleAmount2Z}, landScaleTime2, landEaseType2},
        {Vec3::one(), landScaleTime3, landEaseType3},
    };

    for (const Step& step : steps) {
        // Checked before each step, as the pivot can go away during the wait.
        if (!scalePivot)
            co_return;
        // Each target is taken from the resting scale, not the current one: a pivot with x at 2
        // goes to 1.4, 2.6 and back to 2.
        Tween::scaleTo(scalePivot, pivotScale * step.scale, {.time = step.seconds, .ease = step.ease});
        co_yield RuxoWaitForSeconds(step.seconds);
    }
}

} // namespace casino
