#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The screen on which a new player picks how to log in.
class Login : public RuxoCoroutineBehaviour {
public:
    // TODO(login): show the screen. Until then these members answer as an inactive feature would.
    static Held<Login> instance() { return nullptr; }
};

} // namespace casino
