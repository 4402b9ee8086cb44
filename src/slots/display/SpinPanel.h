#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
}

namespace casino {

class TournamentSpinPanel;

/// The bar with the spin and bet buttons.
class SpinPanel : public RuxoCoroutineBehaviour {
public:
    // TODO(spin panel): show the panel. Until then these members answer as an inactive feature would.
    static Held<SpinPanel> instance() { return nullptr; }
    static float getNormalizedReelsAreaHeight(bool isFreeSpinGame) { return 1; }
    static float getNormalizedReelsAreaCenter(bool isFreeSpinGame) { return 0; }
    void setAutoCount(int count) {}
    void setSideInfo(int number, const std::string& localizationKey, bool show) {}
    Ref<RichText> winningsAmountLabel;
    void setButtons(bool isEnabled) {}
    void updateMaxBet() {}
    bool isAutoSpinPanelOpen() const { return false; }
    bool shouldShowJackpot = false;
    bool shouldShowMysteryGift = false;
    bool shouldShowBigSlice = false;
    Ref<TournamentSpinPanel> tournamentPanel;
};

} // namespace casino
