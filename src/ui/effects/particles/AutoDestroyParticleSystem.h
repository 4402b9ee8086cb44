#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Destroys its object when the duration of its particles has passed.
class AutoDestroyParticleSystem : public RuxoCoroutineBehaviour {
protected:
    void onStart() override;
};

} // namespace casino
