#pragma once

#include "slots/games/cascade/TumbleFreeSpinGame.h"

namespace casino {

/// The clockwork cascade's free spins: a wiped-in start under the intro animation, and one reveal sound for each
/// vertical 2x wild in a display of wins, however often it animates there.
class Ruraru01FreeSpins : public TumbleFreeSpinGame {
public:
    static constexpr const char* VERTICAL_WILD_2X_REVEAL_SOUND_KEY = "freespin_vertical_wild2x_reveal";

    static void describe(Description<Ruraru01FreeSpins>& type);

    void initFreespins() override;
    Routine playGameStartModules() override;
    void beginFreeSpinMusic() override;
    Routine showUpdatedSpins(int numberOfSpins) override;
    bool needsToPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol) override;
    void playPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol) override;

    float INTRO_ANIM_DUR = 8.5f;
    /// The "W2" symbols whose reveal has sounded in the display now showing.
    List<Shared<SlotSymbol>> wild2xSymbolList;

protected:
    Routine displayWinningSymbols() override;
};

} // namespace casino
