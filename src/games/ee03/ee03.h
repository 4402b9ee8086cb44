#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class SlotSymbol;

/// The dragon egg machine's base game. When the reels stop, every wild that takes part in a win catches fire: a large
/// one plays its win and then turns into its fire version, a one-cell one turns after a short wait. Large wilds that
/// stick out of the window are split into cells first. The usual end of a spin waits until the fire has played.
class ee03 : public SlotBaseGame {
public:
    static constexpr float SMALL_MUTATE_WAIT = 0.75f;
    static constexpr float BIG_MUTATE_WAIT = 1.5f;
    static constexpr float ALL_MUTATIONS_WAIT = 1.75f;
    static constexpr const char* FIRE_POSTFIX = "_FIRE";

    static void describe(Description<ee03>& type);

    void reelsStoppedCallback() override;
    void touchKey(KeyCode keyCode) override;

    Routine splitOffscreenWilds();
    void doSpecialWildMutations(const List<Shared<SlotSymbol>>& winningSymbols);
    Routine waitForMutationsThenCallback();

    // The fire, which the machine's free spins light in the same way.
    /// Starts on the host the change that each symbol's name calls for, if any, and tells whether it started one.
    static bool startFireChanges(RuxoCoroutineBehaviour& host, const List<Shared<SlotSymbol>>& symbols);
    static Routine playAnimThenMutate(Shared<SlotSymbol> symbol, std::string mutateTo);
    static Routine delayThenMutateSmallSymbol(Shared<SlotSymbol> symbol);

    ForcedOutcomeTable wildOutcome1;
    ForcedOutcomeTable wildOutcome2;
    ForcedOutcomeTable wildOutcome3;
    ForcedOutcomeTable wildOutcome4BigWild;

protected:
    void onCreate() override;
};

} // namespace casino
