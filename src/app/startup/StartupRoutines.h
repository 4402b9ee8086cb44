#pragma once

#include "core/Prelude.h"

namespace casino {

class RuxoCoroutine;

/// Runs the routines of start-up on the app's routine runner, and stops them in a game reset: one that went on would
/// hand an old reply to the next session.
class StartupRoutines {
public:
    static Shared<RuxoCoroutine> start(Routine routine);
    static void resetStaticClassData();
};

} // namespace casino
