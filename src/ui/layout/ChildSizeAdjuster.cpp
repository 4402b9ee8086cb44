/*
 * Multiplies the local x scale of the sprites below it, once at start, by the main camera's aspect
 * relative to 4:3.
 */
#include "ui/layout/ChildSizeAdjuster.h"

#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(ChildSizeAdjuster, Component);

void ChildSizeAdjuster::onStart()
{
    constexpr float baseAspect = 4.0f / 3;
    const float aspect = Camera::main()->aspect();
    if (aspect == baseAspect)
        return;

    // The clamp comes before the division, so the factor stays within 0.75 and 1.5; an aspect of
    // 16:9 gives about 1.33.
    const float factor = clampTo(aspect, 1.0f, 2.0f) / baseAspect;
    for (const Ref<Sprite>& sprite : componentsInChildren<Sprite>()) {
        const Vec3 scale = sprite->transform()->localScale();
        sprite->transform()->setLocalScale({scale.x * factor, scale.y, 1});
    }
}

} // namespace casino
