#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Particles;
class Renderer;
} // namespace platform

namespace casino {

/// Cross-fades an expanded symbol in while sparkles run down it.
class RevealExpandedSymbol : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RevealExpandedSymbol>& type);

    Routine doReveal();
    void setRevealAmount(float amount);

private:
    Ref<Renderer> fadeRenderer;
    Ref<Particles> sparkles;
    bool reverse = false;
    float duration = 1;
};

} // namespace casino
