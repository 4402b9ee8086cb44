#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class Gen10MoonEffect;

/// The moonlit free spins: every symbol that the moon names stays wild to the end of them, and a small picture of it
/// flies to its place in the row at the top.
class Gen10FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Gen10FreeSpins>& type);

    void initFreespins() override;
    Routine preReelsStopSpinning() override;
    void gameEnded() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;

    /// The place in `flyTopPoints` of a symbol's picture, or -1 for a name outside the moon's table.
    static int iconIndexOf(const std::string& symbolName);

    Ref<Gen10MoonEffect> moonEffect;
    /// One place for each symbol that can turn wild, "M1-2A" first, then "M2" to "F9".
    List<Ref<SceneObject>> flyTopPoints;
    Ref<SceneObject> symbolIndicatorTemplate;
    float TIME_TO_FLY_TO_SYMBOL_AT_TOP = 1.0f;
    float FREESPIN_SUMMARY_VO_DELAY = 1.0f;
    float SYMBOL_INDICATOR_M1_SCALE = 0.214f;
    float SYMBOL_INDICATOR_OTHER_SCALE = 0.366f;
    /// This spin's new wild symbol, as the reels name it.
    std::string mutationTarget;
    /// Every symbol made wild so far in these free spins.
    List<std::string> activeWilds;

    static constexpr const char* INDICATOR_TRAVEL_SOUND = "WildMoonWildTravelsCoyote";
    static constexpr const char* INDICATOR_ARRIVE_SOUND = "WildMoonWildArrives";
    static constexpr const char* SUMMARY_VO_KEY = "freespin_summary_vo";

private:
    Routine doWilds();
};

} // namespace casino
