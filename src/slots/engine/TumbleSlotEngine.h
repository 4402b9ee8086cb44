#pragma once

#include "slots/engine/SlotEngine.h"

namespace casino {

/// The engine of a machine whose symbols drop in. It plays each cascade step as a respin.
class TumbleSlotEngine : public SlotEngine {
public:
    using SlotEngine::SlotEngine;

    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    void spinReevaluatedReels(const Shared<SlotOutcome>& spinData) override;

    /// The winners of the step before the next one.
    Symbols getPreviousWinningSymbols() const;

    /// What the current step removes.
    Symbols previousWinningSymbols;

protected:
    Shared<SlotReel> createReel() const override;
};

} // namespace casino
