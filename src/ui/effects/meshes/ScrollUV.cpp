/*
 * Adds up a texture offset frame by frame and writes it to the material of the object's renderer.
 */
#include "ui/effects/meshes/ScrollUV.h"

#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ScrollUV, RuxoCoroutineBehaviour);

void ScrollUV::describe(Description<ScrollUV>& type)
{
    type.field("scrollSpeedU", &ScrollUV::scrollSpeedU).field("scrollSpeedV", &ScrollUV::scrollSpeedV);
}

void ScrollUV::update()
{
    // Scaled by the frame time, so 0.5 moves half a texture a second at any frame rate.
    offset += Vec2{scrollSpeedU, scrollSpeedV} * Time::delta();
    component<Renderer>()->material()->mainTextureOffset = offset;
}

} // namespace casino
