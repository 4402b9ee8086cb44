/*
 * Mixes a stretch's relative size and pixel offset between the values found at creation and the
 * goal values, by the progress given to apply, and then refreshes the stretch. A stretch set by a
 * template takes precedence over the one on the object.
 */
#include "ui/layout/AspectRatioRelativeStretch.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/widgets/layout/Stretch.h"

namespace casino {

REGISTER_COMPONENT(AspectRatioRelativeStretch, AspectRatioAdapter);

void AspectRatioRelativeStretch::describe(Description<AspectRatioRelativeStretch>& type)
{
    type.field("direction", &AspectRatioRelativeStretch::direction)
        .field("stretch", &AspectRatioRelativeStretch::stretch)
        .field("goalRelativeSize", &AspectRatioRelativeStretch::goalRelativeSize)
        .field("goalPixelOffset", &AspectRatioRelativeStretch::goalPixelOffset);
}

void AspectRatioRelativeStretch::onCreate()
{
    if (!stretch)
        stretch = component<Stretch>();
    if (!stretch) {
        logWarning("AspectRatioRelativeStretch: no Stretch component found on " + sceneObject()->name());
        // Nothing can be stored without a stretch, so the component switches itself off after the
        // warning.
        setEnabled(false);
        return;
    }
    originalRelativeSize = stretch->relativeSize;
    originalPixelOffset = stretch->pixelOffset;
}

void AspectRatioRelativeStretch::apply(float progress)
{
    if (!stretch)
        return;
    // The original stays fixed after onCreate, so both ends of the mix are the same on each call,
    // whatever the stretch holds now.
    stretch->relativeSize =
        mixAlong(direction, stretch->relativeSize, originalRelativeSize, goalRelativeSize, progress);
    stretch->pixelOffset = mixAlong(direction, stretch->pixelOffset, originalPixelOffset, goalPixelOffset, progress);
    stretch->refresh();
}

} // namespace casino
