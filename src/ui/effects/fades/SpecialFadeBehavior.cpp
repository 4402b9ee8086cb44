/*
 * Runs a tween whose values go through updateFade() into the `_Fade` property of the symbol's
 * material.
 */
#include "ui/effects/fades/SpecialFadeBehavior.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(SpecialFadeBehavior, RuxoCoroutineBehaviour);

void SpecialFadeBehavior::describe(Description<SpecialFadeBehavior>& type)
{
    type.field("symbol", &SpecialFadeBehavior::symbol);
}

void SpecialFadeBehavior::startFade(float from, float to, float time)
{
    // The tween is tied to this object, while the material belongs to the symbol.
    Tween::value(sceneObject(), from, to, {this, &SpecialFadeBehavior::updateFade}, {.time = time});
}

void SpecialFadeBehavior::updateFade(float value)
{
    // Needs a symbol that is set and carries a Renderer.
    symbol->component<Renderer>()->material()->setFloat("_Fade", value);
}

} // namespace casino
