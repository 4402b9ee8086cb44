/*
 * Shifts the render queue of the material on the object's renderer once, at start.
 */
#include "ui/rendering/RenderQueueAdjustment.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RenderQueueAdjustment, Component);

void RenderQueueAdjustment::describe(Description<RenderQueueAdjustment>& type)
{
    type.field("queueAdjustment", &RenderQueueAdjustment::queueAdjustment);
}

void RenderQueueAdjustment::onStart()
{
    // The adjustment is relative: a queue of 3000 with -5 becomes 2995.
    if (const auto renderer = component<Renderer>())
        renderer->material()->setRenderQueue(renderer->material()->renderQueue() + queueAdjustment);
}

} // namespace casino
