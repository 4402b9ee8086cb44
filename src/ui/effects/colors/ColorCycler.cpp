/*
 * Adds speed times the frame's seconds to a hue value each frame and writes it to the shared
 * material as `_Hue`.
 */
#include "ui/effects/colors/ColorCycler.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ColorCycler, RuxoCoroutineBehaviour);

void ColorCycler::describe(Description<ColorCycler>& type)
{
    type.field("speed", &ColorCycler::speed);
}

void ColorCycler::update()
{
    if (const Ref<Renderer> renderer = component<Renderer>()) {
        renderer->sharedMaterial()->setFloat("_Hue", cycle);
        // The hue moves on only while there is a renderer to show it.
        cycle = wrap(cycle + Time::delta() * speed, 1);
    }
}

} // namespace casino
