#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class WildOverlayTransformModule;

/// The savanna's free spins: each symbol that turns wild stays wild for the rest of them.
class Ani04FreeSpins : public FreeSpinGame {
public:
    static constexpr const char* FREE_SPIN_SUMMARY_VO_KEY = "freespin_summary_vo";

    static void describe(Description<Ani04FreeSpins>& type);

    void initFreespins() override;
    void gameEnded() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;

    Ref<WildOverlayTransformModule> wildOverlayTransformModule;
    float FREESPIN_SUMMARY_VO_DELAY = 1.0f;
};

} // namespace casino
