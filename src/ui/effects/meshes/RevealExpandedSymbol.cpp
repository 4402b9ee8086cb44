/*
 * Drives the material's _Fade from 0 to 1 over the duration, or from 1 to 0 with reverse, and
 * keeps the sparkles at the matching height of the renderer's bounds. doReveal() runs as a routine
 * and disables the component when it is done.
 */
#include "ui/effects/meshes/RevealExpandedSymbol.h"

#include "core/scene/CommonTransform.h"
#include "platform/engine/Time.h"
#include "platform/math/Bounds.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RevealExpandedSymbol, RuxoCoroutineBehaviour);

void RevealExpandedSymbol::describe(Description<RevealExpandedSymbol>& type)
{
    type.method("doReveal", &RevealExpandedSymbol::doReveal)
        .field("fadeRenderer", &RevealExpandedSymbol::fadeRenderer)
        .field("sparkles", &RevealExpandedSymbol::sparkles)
        .field("reverse", &RevealExpandedSymbol::reverse)
        .field("duration", &RevealExpandedSymbol::duration);
}

Routine RevealExpandedSymbol::doReveal()
{
    sparkles->play();
    for (float age = 0; age < duration;) {
        age += Time::delta();
        co_yield nextFrame;
        setRevealAmount(clamp01(age / duration));
    }
    // With a duration of 0 the loop is never entered, and this call alone sets the final state.
    setRevealAmount(1);
    sparkles->stop();
    setEnabled(false);
}

void RevealExpandedSymbol::setRevealAmount(float amount)
{
    // An amount of 0.25 with reverse gives a fade of 0.75, three quarters of the way from top to
    // bottom.
    const float fade = reverse ? 1 - amount : amount;
    fadeRenderer->material()->setFloat("_Fade", fade);
    const Bounds bounds = fadeRenderer->bounds();
    CommonTransform::setY(sparkles->transform(), mix(bounds.max().y, bounds.min().y, fade));
}

} // namespace casino
