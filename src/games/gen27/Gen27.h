#pragma once

#include "games/hi03/Hi03.h"

namespace casino {

/// The top-reel jackpot machine with its own side information and jackpot labels, dollar signs and meter that light
/// by animator states, and top anticipations that stay up until the third top reel has stopped.
class Gen27 : public Hi03 {
public:
    static constexpr int LAST_TOP_REEL_ID = 3;

    static void describe(Description<Gen27>& type);

    void setSpinPanelWaysToWin(const std::string& reelSetName) override;
    Routine prespin() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    void resetSlotMessage() override;
    void showJackpot() override;
    void hideAllAnticipationVFX() override;
    void resetDollarLightIndicators() override;
    Routine lightDollarSignIndicator(int dollarLightIndex) override;

    /// The jackpot at a bet: the bet multiplier times the amount times the game's base wager multiplier.
    static int64_t jackpotCredits(int64_t betMultiplier, int64_t jackpotAmount, int64_t baseWagerMultiplier);
    /// The meter's state for a dollar sign that has no indicator of its own.
    std::string meterStateFor(int dollarLightIndex) const;

    List<Ref<Label>> sideInfoNumber;
    List<Ref<Label>> sideInfoText;
    List<Ref<Label>> upperSideInfoNumber;
    List<Ref<Label>> upperSideInfoText;
    Ref<Label> jackpotAmount_SdfText_Txt;
    std::string jackPotDollarAnimationPrefix;
    std::string jackPotDollarAnimationPostfix;
    List<Ref<Animator>> dollarIndicatorAnimators;
    std::string indicatorOffAnimation;
};

} // namespace casino
