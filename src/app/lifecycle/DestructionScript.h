#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Runs in the empty scene that a game reset loads: it clears what is left and starts the app again.
class DestructionScript : public RuxoCoroutineBehaviour {
protected:
    void onStart() override;
};

} // namespace casino
