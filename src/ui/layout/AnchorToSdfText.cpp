/*
 * Places its object at a chosen point of a label's text box, plus an offset. Each update compares
 * the values that the place depends on with those of the last refresh, and only a difference leads
 * to a new layout and move. The result is a local position worked out from the label's local
 * position, so the two need the same parent.
 */
#include "ui/layout/AnchorToSdfText.h"

#include "platform/math/Bounds.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AnchorToSdfText, Component);

void AnchorToSdfText::describe(Description<AnchorToSdfText>& type)
{
    type.field("targetLabel", &AnchorToSdfText::targetLabel)
        .field("position", &AnchorToSdfText::position)
        .field("pixelOffset", &AnchorToSdfText::pixelOffset);
}

void AnchorToSdfText::update()
{
    // The label is tested first because currentInputs() reads through it.
    if (targetLabel && currentInputs() != lastInputs)
        refresh();
}

AnchorToSdfText::Inputs AnchorToSdfText::currentInputs() const
{
    return {targetLabel, position, pixelOffset, targetLabel->transform()->localPosition().xy(), targetLabel->text(),
        targetLabel->anchor};
}

void AnchorToSdfText::refresh()
{
    if (!targetLabel)
        return;
    if (targetLabel->transform()->parent() != transform()->parent())
        logWarning(
            "AnchorToSdfText: Target Label should be at the same heirarchy level as the object with this component.");

    // Lays the text out now, so that the bounds read below belong to the current text.
    targetLabel->forceUpdate();
    lastInputs = currentInputs();
    const Bounds bounds = targetLabel->bounds();
    // A box that hangs from the chosen point has its centre as far away as that point is from the text's centre.
    const Vec2 toPoint = -rectAround(pivotOf(position), bounds.size.xy()).center();
    // For the right edge of a text 80 wide, with the label at x 100, the box centre at 10 and an
    // offset of 5, x is 100 + 10 + 40 + 5 = 155.
    const Vec2 place = lastInputs.targetPosition + bounds.center.xy() + toPoint + pixelOffset.toVec2();
    transform()->setLocalPosition({place.x, place.y, transform()->localPosition().z});
}

} // namespace casino
