#pragma once

#include "slots/engine/StopInfo.h"
#include "slots/games/forced/ForcedOutcomeTables.h"
#include "slots/games/layered/MultiSlotBaseGame.h"

namespace casino {

/// The base game of the harvest machine's four games at once. The games stop one after another, each from its left
/// reel; the mutations come from the outcome's reevaluations, which carry every game; and the symbols that the four
/// games show most are put in the pool before the machine is shown.
class Gwtw01 : public MultiSlotBaseGame {
public:
    static constexpr int NUMBER_OF_SYMBOLS_TO_CACHE_AT_ONCE = 25;
    static constexpr int NUMBER_OF_TALL_SYMBOLS_TO_CACHE_AT_ONCE = 20;
    static constexpr int WILDS_TO_CACHE = 15;
    static constexpr int BONUS_SYMBOLS_TO_CACHE = 9;
    static constexpr int FORCED_TIER = 839;

    static void describe(Description<Gwtw01>& type);

    Gwtw01();

    void setReelStopOrder() override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    Routine finishLoading(Shared<JSON> slotGameStartedData) override;
    void touchKey(KeyCode keyCode) override;

    /// One stop a step, in the order that they come to rest.
    static StopOrder stopOrderTable();

    List<std::string> symbolsToCache;
    List<std::string> tallSymbolsToCache;

    ForcedOutcomeTable Bonus1;
    ForcedOutcomeTable StackedWild;
    ForcedOutcomeTable Scatter;

protected:
    void onCreate() override;
};

} // namespace casino
