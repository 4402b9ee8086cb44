/*
 * Mixes the two offsets of an anchor between the values found at creation and the goal values, by
 * the progress given to apply, and then refreshes the anchor. onCreate has to find the anchor and
 * store the originals before apply can mix from them.
 */
#include "ui/layout/AspectRatioRelativeAnchor.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/widgets/layout/Anchor.h"

namespace casino {

REGISTER_COMPONENT(AspectRatioRelativeAnchor, AspectRatioAdapter);

void AspectRatioRelativeAnchor::describe(Description<AspectRatioRelativeAnchor>& type)
{
    type.field("direction", &AspectRatioRelativeAnchor::direction)
        .field("anchor", &AspectRatioRelativeAnchor::anchor)
        .field("goalRelativeOffset", &AspectRatioRelativeAnchor::goalRelativeOffset)
        .field("goalPixelOffset", &AspectRatioRelativeAnchor::goalPixelOffset);
}

void AspectRatioRelativeAnchor::onCreate()
{
    if (!anchor)
        anchor = component<Anchor>();
    if (!anchor) {
        logWarning("AspectRatioRelativeAnchor: no Anchor component found on " + sceneObject()->name());
        // With no anchor there are no originals to store, so the component switches itself off.
        setEnabled(false);
        return;
    }
    originalRelativeOffset = anchor->relativeOffset;
    originalPixelOffset = anchor->pixelOffset;
}

void AspectRatioRelativeAnchor::apply(float progress)
{
    if (!anchor)
        return;
    // The stored original goes in beside the current offset, so a repeated call need not start
    // from an already mixed value.
    anchor->relativeOffset =
        mixAlong(direction, anchor->relativeOffset, originalRelativeOffset, goalRelativeOffset, progress);
    anchor->pixelOffset = mixAlong(direction, anchor->pixelOffset, originalPixelOffset, goalPixelOffset, progress);
    anchor->refresh();
}

} // namespace casino
