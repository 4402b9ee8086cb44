#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class PayTable;
class SlotOutcome;
class SlotSymbol;

/// Presents the wins of a reel game.
class OutcomeDisplayController : public RuxoCoroutineBehaviour {
public:
    // TODO(win display): show the wins. Until then these members answer as an inactive feature would.
    List<Shared<SlotSymbol>> getSetOfWinningSymbols(const Shared<SlotOutcome>& outcome) { return {}; }
    void displayOutcome(const Shared<SlotOutcome>& outcome, bool autoSpinMode) {}
    void clearOutcome() {}
    bool isSpinBlocked() { return false; }
    Shared<PayTable> payTable;
    int64_t multiplier = 1;
    bool isPlayingOutcomeAnimSoundsThisSpin = true;
};

} // namespace casino
