#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class StandardMutation;

/// Turns each reel that the server names wild, one after another, once all the reels rest.
class SymbolExpansionReelReplacementModule : public SlotModule {
public:
    static void describe(Description<SymbolExpansionReelReplacementModule>& type);

    static constexpr const char* MUTATION_TYPE = "symbol_expansion_reel_replacement";

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    float POST_REEL_EXPAND_DELAY = 0;
    int lastReel = -1;

protected:
    virtual Routine expandReelFromMutation(Shared<StandardMutation> mutation);
    virtual Routine expandReelAt(int reelID);

    Shared<StandardMutation> findMutation() const;
    bool hasMutationManager() const;
    /// The reel list of the base class, for a subclass that adds to it.
    Routine expandEachReel(Shared<StandardMutation> mutation);
    /// Every visible symbol of the reel becomes "WD"; `changing` counts the changes still playing.
    void turnReelWild(int reelID);

    Shared<int> changing = makeShared<int>(0);
};

} // namespace casino
