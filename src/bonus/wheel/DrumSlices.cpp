/*
 * Keeps the children of a turning drum lined up with its texture. Late in each frame it reads the
 * texture's offset afresh and places every child from that alone, so no position is carried over
 * from frame to frame.
 */
#include "bonus/wheel/DrumSlices.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(DrumSlices, RuxoCoroutineBehaviour);

void DrumSlices::describe(Description<DrumSlices>& type)
{
    type.field("width", &DrumSlices::width).field("visible", &DrumSlices::visible);
}

float DrumSlices::placeOf(int slice, int count, float offset, float visible)
{
    const float centre = (static_cast<float>(slice) + 0.5f) / static_cast<float>(count);
    float along = centre - offset - visible / 2;
    // Wraps to the nearest turn, from -0.5 up to 0.5. Slice 11 of that example goes from 0.77 to
    // -0.23, just off the left edge instead of far to the right.
    along -= std::floor(along + 0.5f);
    return along / visible;
}

void DrumSlices::lateUpdate()
{
    RuxoCoroutineBehaviour::lateUpdate();
    const Ref<Renderer> drum = component<Renderer>();
    const Shared<Material> material = drum ? drum->material() : nullptr;
    const float offset = material ? material->mainTextureOffset.x : 0;
    const List<Ref<Transform>> slices = transform()->children();
    for (int i = 0; i < slices.count(); ++i) {
        const float place = placeOf(i, slices.count(), offset, visible);
        // A slice whose middle has left the window goes, rather than showing over the frame.
        const bool inView = std::abs(place) < 0.45f;
        slices[i]->sceneObject()->setActive(inView);
        const Vec3 at = slices[i]->localPosition();
        slices[i]->setLocalPosition({place * width, at.y, at.z});
    }
}

} // namespace casino
