/*
 * Steps a fraction forward each frame and colours the material with the ring's blend at that
 * fraction, moving the ring on whenever the fraction passes 1.
 */
#include "ui/effects/colors/ColorCyclerUnlitGuiTexture.h"

#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ColorCyclerUnlitGuiTexture, RuxoCoroutineBehaviour);

void ColorCyclerUnlitGuiTexture::describe(Description<ColorCyclerUnlitGuiTexture>& type)
{
    type.field("speed", &ColorCyclerUnlitGuiTexture::speed).field("colors", &ColorCyclerUnlitGuiTexture::colors);
}

void ColorCyclerUnlitGuiTexture::onCreate()
{
    ring = ColorRing(colors);
}

void ColorCyclerUnlitGuiTexture::update()
{
    const Ref<Renderer> renderer = component<Renderer>();
    if (!renderer)
        return;
    cycle += Time::delta() * speed;
    if (cycle > 1) {
        ring.advance();
        // Keeping the remainder avoids a hitch: 1.03 carries on at 0.03 of the next change.
        cycle -= 1;
    }
    renderer->material()->setColor(ring.blend(cycle));
}

} // namespace casino
