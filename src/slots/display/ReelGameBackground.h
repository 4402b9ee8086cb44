#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class ReelGameWings;

/// The background of a machine, fitted to the screen.
class ReelGameBackground : public RuxoCoroutineBehaviour {
public:
    // TODO(machine background): fit the game to the screen and make the wings. Until then there are none.
    Ref<ReelGameWings> wings;
};

} // namespace casino
