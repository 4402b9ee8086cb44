#pragma once

#include "platform/math/Color.h"
#include "slots/games/layered/DeprecatedMultiSlotBaseGame.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PlayingAudio;
class SlotReel;
class TopSlotPaylineScript;

/// A machine of five bottom reels with three top reels above them, which form one line of their own paid by a pay
/// table of its own. Dollars that land on the top reels, or fly up to them from the bottom reels, light the top line;
/// three of them win its jackpot.
class Hi03 : public DeprecatedMultiSlotBaseGame {
public:
    static void describe(Description<Hi03>& type);

    static constexpr float DOLLAR_SIGN_FLY_UP_TIME = 1.0f;
    static constexpr int TOP_REEL_COUNT = 3;
    static constexpr int BOTTOM_REEL_COUNT = 5;
    static constexpr int TOP_LAYER = 1;

    void setReelStopOrder() override;
    void handleSetReelSet(const std::string& reelSetKey) override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    void setSpinPanelWaysToWin(const std::string& reelSetName) override;
    Routine prespin() override;
    void reelsStoppedCallback() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    void resetSlotMessage() override;

    virtual void hideAllAnticipationVFX();
    virtual void resetDollarLightIndicators();
    virtual Routine lightDollarSignIndicator(int dollarLightIndex);

    bool isAnticipationVFXShowing() const;
    bool isWaitingForDollarAnimations() const;
    int getNumTriggeredDollarSigns() const;
    bool shouldAnticipationTrigger() const;
    void hideAllBlueBursts();

    /// The top reel that a dollar from this bottom reel flies to.
    static int topIndexForBottomReel(int reelID);

    Ref<SceneObject> dollarSpinTemplate;
    List<Ref<SceneObject>> topAnticipations{nullptr, nullptr, nullptr};
    Ref<SceneObject> scatterBurst;
    List<Ref<SceneObject>> wildBanners;
    List<Ref<SceneObject>> inactiveDollars;
    List<Ref<SceneObject>> activeDollars;
    Ref<Label> jackpotLabel;
    Ref<Label> jackpotAmountTxt;
    Ref<SceneObject> paylineTemplate;
    Ref<SceneObject> meterCelebration;
    bool doBurstAtStart = true;
    Ref<Animator> meterAnimator;
    std::string jackPotOutroAnimation;
    std::string jackPotIntroAnimation;
    /// Played by a machine of this kind that switches its meter off when it resets the indicators.
    std::string jackPotDeactivateAnimation;
    bool playMeterCelebrationAfterJackpotAnimation = false;
    float OUTRO_ANIMATION_DELAY = 3.5f;
    float OUTRO_ANIMATION_DURATION = 2.5f;
    float JACKPOT_SEQEUNCE_DURATION = 7.5f;
    Ref<SceneObject> instancedPayline;
    List<Ref<SceneObject>> dollarSigns;
    List<Ref<SceneObject>> blueBurst;
    List<bool> wildDollarsTriggered{false, false, false};
    List<bool> isDoingDollarSignAnimOnReel{false, false, false, false, false};
    Ref<TopSlotPaylineScript> payline;
    int numBottomPayouts = 0;
    Color topLineColor = Color::blue();
    float symbolHeightOverride = 0;
    Vec2 topReelPayboxSize;
    /// In pay table credits, before the bet.
    int64_t JACKPOT_AMOUNT = 0;
    Shared<RuxoCoroutine> rollupRoutine;
    Ref<PlayingAudio> backgroundHum;
    Ref<PlayingAudio> anticipationSound;

    std::string SPIN_START_SOUND = "mechreel03startCommon";
    std::string SPINNING_SOUND = "mechreel03loopCommon";
    std::string JACKPOT_ANIM_SOUND = "JackpotAnimationMJ";
    std::string BONUS_SYMBOL_FANFARE_SOUND_PREFIX = "bonus_symbol_fanfare";
    std::string JACKPOT_SYMBOL_LAND_SOUND_PREFIX = "tw_effect_land";
    std::string ANTICIPATION_FANFARE_SOUND = "AnticipationRiseMJ";

protected:
    void onCreate() override;

    Routine reelStoppedCallbackCoroutine();
    Routine checkForTopReelsWin();
    Routine waitForTopReelsRollup();
    Routine cycleTopLineWin();
    Routine playJackpotIntroAnimation();
    Routine playOutroAnimation();

    /// The top line's win in pay table credits, from the outcome's first reevaluation; nothing without a top result.
    std::optional<int64_t> readTopLineWin() const;
    /// The first visible symbol of a top reel, or nothing.
    Shared<SlotSymbol> topSymbol(int topReel);
    void setTopSymbolShown(int topReel, bool isShown);
    void switchOnAnticipations();
    /// The jackpot at the current bet, on both labels.
    virtual void showJackpot();

private:
    Routine flyDollars(Shared<SlotReel> stoppedReel);
    Routine flyDollar(Shared<SlotReel> stoppedReel, int fromReel, int fromPosition, int toReel);
};

} // namespace casino
