/*
 * Compares the background's scale with the fixed size on each update on a small mobile device, and
 * writes the fixed size back when they differ. The touch area on this component's own object can
 * be given the same size.
 */
#include "ui/layout/small/SmallDeviceBackgroundSizeEnforcer.h"

#include "platform/input/TouchArea.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceBackgroundSizeEnforcer, Component);

void SmallDeviceBackgroundSizeEnforcer::describe(Description<SmallDeviceBackgroundSizeEnforcer>& type)
{
    type.field("backgroundImageToEnforce", &SmallDeviceBackgroundSizeEnforcer::backgroundImageToEnforce)
        .field("fixedSizeX", &SmallDeviceBackgroundSizeEnforcer::fixedSizeX)
        .field("fixedSizeY", &SmallDeviceBackgroundSizeEnforcer::fixedSizeY)
        .field("adjustCollider", &SmallDeviceBackgroundSizeEnforcer::adjustCollider);
}

void SmallDeviceBackgroundSizeEnforcer::onCreate()
{
    // The size is built once here, so a later change to fixedSizeX or fixedSizeY has no effect.
    localScaleToEnforce = {static_cast<float>(fixedSizeX), static_cast<float>(fixedSizeY), 1};
    // This is set on any device, since the test for a small one is made only in update.
    if (const auto button = component<ImageButton>())
        button->overrideMakePixelPerfect = true;
}

void SmallDeviceBackgroundSizeEnforcer::update()
{
    if (!backgroundImageToEnforce || !MobileUIUtil::isSmallMobile())
        return;
    const Ref<Transform> background = backgroundImageToEnforce->transform();
    // Only x and y are compared, so a different z alone changes nothing.
    if (background->localScale().xy() == localScaleToEnforce.xy())
        return;

    background->setLocalScale(localScaleToEnforce);
    // An area on the background itself has just been scaled with it.
    if (const auto area = component<TouchArea>(); area && adjustCollider && background != transform())
        area->size = localScaleToEnforce;
}

} // namespace casino
