#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
}

namespace casino {

/// One of the objects between which the player picks.
class PickGameButton : public RuxoCoroutineBehaviour {
public:
    // TODO(bonus): describe the button, so that templates can have one.
    Ref<Animator> animator;
};

} // namespace casino
