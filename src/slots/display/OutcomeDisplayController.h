#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class SlotOutcome;
class SlotSymbol;

/// Presents the wins of a reel game.
class OutcomeDisplayController : public RuxoCoroutineBehaviour {
public:
    // TODO(win display): show the wins. Until then these members answer as an inactive feature would.
    List<Shared<SlotSymbol>> getSetOfWinningSymbols(const Shared<SlotOutcome>& outcome) { return {}; }
};

} // namespace casino
