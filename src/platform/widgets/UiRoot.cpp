/*
 * Keeps the object's scale at 2 / manualHeight, since orthographic size 1 spans two units: a
 * height of 1000 gives 0.002.
 */
#include "platform/widgets/UiRoot.h"

#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(UiRoot, casino::RuxoCoroutineBehaviour);

void UiRoot::describe(Description<UiRoot>& type)
{
    type.field("manualHeight", &UiRoot::manualHeight);
}

void UiRoot::update()
{
    const Vec3 scale = Vec3::one() * (2.0f / manualHeight);
    // A height of zero or less leaves the scale alone.
    if (manualHeight > 0 && transform()->localScale() != scale)
        transform()->setLocalScale(scale);
}

} // namespace platform
