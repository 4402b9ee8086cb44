/*
 * Scales its object by fixed factors and, on narrow screens, by one derived from the aspect ratio.
 * Creation records the original scale and removes the component on larger devices.
 */
#include "ui/layout/small/SmallDeviceSpriteScaler.h"

#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceSpriteScaler, Component);

void SmallDeviceSpriteScaler::describe(Description<SmallDeviceSpriteScaler>& type)
{
    type.field("scaleX", &SmallDeviceSpriteScaler::scaleX)
        .field("scaleY", &SmallDeviceSpriteScaler::scaleY)
        .field("scaleWidthByAspectRatio", &SmallDeviceSpriteScaler::scaleWidthByAspectRatio)
        .field("scaleHeightByAspectRatio", &SmallDeviceSpriteScaler::scaleHeightByAspectRatio);
}

void SmallDeviceSpriteScaler::onCreate()
{
    // Scaling starts from this stored value, so switching the component on again does not compound
    // the factors.
    originalScale = transform()->localScale();
    if (!MobileUIUtil::isSmallMobile()) {
        setEnabled(false);
        destroy(Ref<Component>(this));
    }
}

void SmallDeviceSpriteScaler::update()
{
    setEnabled(false);
    const float aspect = WidgetExt::aspectRatio();
    // An aspect ratio of 1.2 gives 1.2 / 1.5 = 0.8, while 1.33 or more gives 1.
    const float narrowing = aspect < BASE_ASPECT_RATIO ? aspect / GOAL_ASPECT_RATIO : 1;
    const float width = originalScale.x * scaleX * (scaleWidthByAspectRatio ? narrowing : 1);
    const float height = originalScale.y * scaleY * (scaleHeightByAspectRatio ? narrowing : 1);
    transform()->setLocalScale({width, height, originalScale.z});
}

} // namespace casino
