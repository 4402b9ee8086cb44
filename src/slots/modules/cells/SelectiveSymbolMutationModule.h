#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Once the reels rest, changes the cells that the server names, one after another from the left and the bottom: each
/// shows an animation form of its symbol and turns into the mutation's symbol, drawn above the reel frame meanwhile.
class SelectiveSymbolMutationModule : public SlotModule {
public:
    static void describe(Description<SelectiveSymbolMutationModule>& type);

    struct SymbolMutation {
        std::string mutateTo;
        /// From 1, as sent.
        int reelIndex = 0;
        /// From 1 at the bottom, as sent.
        int symbolIndex = 0;
    };

    static constexpr const char* FEATURE_SOUND_KEY = "symbol_wild_feature_fx";
    static constexpr float WAIT_PER_CELL = 0.2f;
    static constexpr float FINAL_WAIT = 2;

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    /// The cells of the outcome's mutations in the order in which they change.
    List<SymbolMutation> cellsInOrder() const;

    std::string mutateToAnimationPostfix;
};

} // namespace casino
