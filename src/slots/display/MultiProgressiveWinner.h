#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class ProgressiveJackpot;
class JSON;

/// Tells who has won one of a machine's jackpots.
class MultiProgressiveWinner : public RuxoCoroutineBehaviour {
public:
    // TODO(jackpots): not built yet; these members answer as an inactive feature would.
    void init(const Shared<ProgressiveJackpot>& jp, const Shared<JSON>& jackpotData) {}
};

} // namespace casino
