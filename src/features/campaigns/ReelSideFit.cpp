#include "features/campaigns/ReelSideFit.h"

#include "core/scene/CommonTransform.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ReelSideFit, RuxoCoroutineBehaviour);

void ReelSideFit::describe(Description<ReelSideFit>& type)
{
    type.field("gap", &ReelSideFit::gap);
}

void ReelSideFit::onCreate()
{
    authoredX = transform()->localPosition().x;
    authoredScale = transform()->localScale();
}

void ReelSideFit::update()
{
    // Measured where it was placed, which others may have moved up or down since: only its x and size are ours.
    scale = 1;
    CommonTransform::setX(transform(), authoredX);
    transform()->setLocalScale(authoredScale);
    const std::optional<Bounds> reels = ThemedSidebarFit::frameOnScreen();
    const std::optional<Bounds> badge = ThemedSidebarFit::screenRectOf(sceneObject());
    const std::optional<float> pixelsPerUnit = ThemedSidebarFit::pixelsPerParentUnit(sceneObject());
    if (!reels || !badge || !pixelsPerUnit || *pixelsPerUnit <= 0)
        return;
    const float gapPixels = gap * *pixelsPerUnit;
    const float roomLeft = reels->max().x + gapPixels;
    if (badge->min().x >= roomLeft)
        return;
    const float room = static_cast<float>(Screen::width()) - gapPixels - roomLeft;
    scale = std::clamp(room / std::max(badge->size.x, 1.0f), 0.1f, 1.0f);
    transform()->setLocalScale(authoredScale * scale);
    const std::optional<Bounds> shrunk = ThemedSidebarFit::screenRectOf(sceneObject());
    if (shrunk)
        CommonTransform::setX(transform(), authoredX + (roomLeft - shrunk->min().x) / *pixelsPerUnit);
}

} // namespace casino
