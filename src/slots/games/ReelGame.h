#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Runs one slot machine.
class ReelGame : public RuxoCoroutineBehaviour {
public:
    // TODO(reel games): run the machine. Until then these members answer as an inactive feature would.
    int64_t betAmount() const { return 0; }
    void playBgMusic() {}
    void clearSymbolCache() {}
};

} // namespace casino
