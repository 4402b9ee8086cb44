/*
 * Binds the component's two object lists to the names in its type description; it is data without
 * behaviour of its own.
 */
#include "slots/engine/symbols/AnimatedSymbolBlur.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AnimatedSymbolBlur, RuxoCoroutineBehaviour);

void AnimatedSymbolBlur::describe(Description<AnimatedSymbolBlur>& type)
{
    type.field("standardObjects", &AnimatedSymbolBlur::standardObjects)
        .field("blurredObjects", &AnimatedSymbolBlur::blurredObjects);
}

} // namespace casino
