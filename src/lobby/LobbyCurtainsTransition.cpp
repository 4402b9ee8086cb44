/*
 * Draws two curtain halves together over the screen and apart again. Creation attaches the object
 * to the dialog anchor and loads both textures; closeCurtains() is then run to cover the view, and
 * openCurtains() uncovers it and destroys the object, so each instance serves one transition.
 */
#include "lobby/LobbyCurtainsTransition.h"

#include "media/assets/DisplayAsset.h"
#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/WidgetExt.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(LobbyCurtainsTransition, Component);

void LobbyCurtainsTransition::describe(Description<LobbyCurtainsTransition>& type)
{
    type.field("left", &LobbyCurtainsTransition::left)
        .field("right", &LobbyCurtainsTransition::right)
        .field("rendererLeft", &LobbyCurtainsTransition::rendererLeft)
        .field("rendererRight", &LobbyCurtainsTransition::rendererRight);
}

Routine LobbyCurtainsTransition::closeCurtains()
{
    // The halves' parents need these frames to find the screen's edges.
    co_yield nextFrame;
    co_yield nextFrame;
    for (const Ref<SceneObject>& half : {left, right}) {
        // Cancels the parent's own offset: with the parent at x = -960 the half slides to 960,
        // which is the origin of the parent's space.
        const float target = -half->parent()->transform()->localPosition().x;
        const Vec3 scale = half->transform()->localScale();
        // The width is set to the distance travelled, 960 in that case, so it follows the screen's
        // size. It must be positive, while the target is negative for a parent on the right.
        half->transform()->setLocalScale({std::abs(target), scale.y, scale.z});
        slide(half, target);
    }
    co_yield WaitSeconds(TWEEN_TIME);
    co_yield nextFrame;
    co_yield nextFrame;
}

Routine LobbyCurtainsTransition::openCurtains()
{
    // Local 0 is the parent's own position, where the halves rest when open.
    slide(left, 0);
    slide(right, 0);
    co_yield WaitSeconds(TWEEN_TIME);
    co_yield nextFrame;
    co_yield nextFrame;
    // Must follow the waits, or the curtains would vanish in mid-slide.
    destroy(sceneObject());
}

void LobbyCurtainsTransition::onCreate()
{
    WidgetExt::attachToAnchor(sceneObject(), WidgetExt::SceneAnchor::DIALOG, {0, 0, 2000});
    DisplayAsset::loadTextureToRenderer(rendererLeft, CURTAIN_IMAGE_PATH);
    DisplayAsset::loadTextureToRenderer(rendererRight, CURTAIN_IMAGE_PATH);
}

void LobbyCurtainsTransition::slide(const Ref<SceneObject>& half, float x)
{
    Tween::moveTo(half, Axes::x(x), {.time = TWEEN_TIME, .ease = Ease::InOutQuad, .local = true});
}

} // namespace casino
