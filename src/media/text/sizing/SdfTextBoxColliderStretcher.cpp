/*
 * On each update, copies a rich text's measured bounds to a touch area, so that it follows changes
 * of text without being told.
 */
#include "media/text/sizing/SdfTextBoxColliderStretcher.h"

#include "platform/input/TouchArea.h"
#include "platform/math/Vector.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(SdfTextBoxColliderStretcher, Component);

void SdfTextBoxColliderStretcher::describe(Description<SdfTextBoxColliderStretcher>& type)
{
    type.field("label", &SdfTextBoxColliderStretcher::label).field("collider", &SdfTextBoxColliderStretcher::collider);
}

void SdfTextBoxColliderStretcher::update()
{
    if (!label || !collider)
        return;
    const Vec2 size = label->bounds().size.xy();
    collider->size = Vec3::from(size);
    // The area must sit where the anchor puts the text. A custom anchor has no pivot to derive, so
    // the centre keeps its value.
    if (label->anchor != TextAnchor::Custom)
        collider->center = Vec3::from(rectAround(pivotOf(label->anchor), size).center());
}

} // namespace casino
