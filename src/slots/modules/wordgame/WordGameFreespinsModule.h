#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class LabelWrapperComponent;
class StandardMutation;

/// The word game beside free spins: a bar of letter tiles whose values add up to what the word pays, multiplied
/// by the special symbols that land, and paid by the play symbol.
class WordGameFreespinsModule : public SlotModule {
public:
    static constexpr const char* DOUBLE_WORD_SYMBOL_NAME = "W2";
    static constexpr const char* TRIPLE_WORD_SYMBOL_NAME = "W3";
    static constexpr const char* PLAY_WORD_SYMBOL_NAME = "SC";

    static void describe(Description<WordGameFreespinsModule>& type);

    virtual int64_t calculateCurrentJackpotValue();

    Ref<LabelWrapperComponent> jackpotLabelText;
    Ref<Transform> customSCFlyToTransform;
    std::string SHOW_JACKPOT_VALUE_SOUND;
    std::string alternateMutationType = "jackpot_multiplier";

protected:
    void onCreate() override;

    /// A word multiplier's copy flies to the bar and multiplies the jackpot.
    Routine doWordMultiplierEffect(
        Shared<SlotReel> reel, Shared<SlotSymbol> symbol, Shared<JSON> wordMutation, Shared<StandardMutation> jackpot);
    /// The play symbol's copy flies to the bar, whose value is paid into the free spins' winnings.
    Routine doWordPayoutEffect(Shared<SlotReel> reel, Shared<SlotSymbol> symbol, Shared<JSON> wordMutation,
        Shared<StandardMutation> jackpot, Ref<Transform> flyTo);
    Routine updateJackportBar(std::string symbolServerName);

    /// The bonus's bet multiplier, fixed when the module is created.
    int64_t gameMultiplier = 1;
};

} // namespace casino
