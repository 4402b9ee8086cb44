#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Lists the sharp and the blurred parts of a symbol's art.
class AnimatedSymbolBlur : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AnimatedSymbolBlur>& type);

    List<Ref<SceneObject>> standardObjects;
    List<Ref<SceneObject>> blurredObjects;
};

} // namespace casino
