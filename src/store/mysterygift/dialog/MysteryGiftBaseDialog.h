#pragma once

#include "store/mysterygift/common/GiftDialogBase.h"

namespace platform {
class Animator;
class Panel;
class Particles;
class RichText;
} // namespace platform

namespace casino {

class JSON;
class LabelWrapperComponent;
class MysteryGiftBaseMatch;
class MysteryGiftBasePickem;
class PickemButtonShakerMaster;
class PickemOutcome;
class SkippableWait;
class SlotOutcome;
class WheelOutcome;
class WheelPick;

/// Plays out one mystery gift that the server has decided: presents are picked, a double bet raises the bet and
/// gives another pick, and a present may lead to a wheel or a scratch card. The win, bet × bet multiplier ×
/// multiplier, is credited when the player leaves the summary.
class MysteryGiftBaseDialog : public GiftDialogBase {
public:
    static void describe(Description<MysteryGiftBaseDialog>& type);

    static constexpr const char* DIALOG_TYPE = "mystery_gift";
    static constexpr float TIME_BETWEEN_GIFT_REVEALS = 0.25f;
    static constexpr float TIME_BETWEEN_STAR_REVEALS = 0.25f;
    static constexpr float TIME_AFTER_REVEALS = 1.0f;
    static constexpr float MULTIPLIER_FLY_TIME = 0.5f;
    static constexpr float SUMMARY_DELAY = 0.5f;
    static constexpr const char* WHEEL_BONUS_GAME = "mystery_gift_wheel";
    static constexpr const char* SCRATCH_BONUS_GAME = "mystery_gift_scratch_card";

    /// True while a mystery-gift dialog is open; wheels spun elsewhere keep quiet meanwhile.
    static inline bool isShowing = false;

    /// An initial bet of 0 stands for the base game's current bet.
    static void showDialog(const Shared<JSON>& outcome, int64_t initialBet);
    static void resetStaticClassData();

    void init() override;
    void close() override;
    void onFadeInComplete() override;

    virtual void giftClicked(Ref<SceneObject> go);
    virtual Routine revealGiftPick(Ref<SceneObject> go);
    virtual Routine revealAllGifts(Shared<WheelPick> pick);
    virtual void goToWheelGame();
    virtual void wheelClicked();
    virtual Routine spinWheel();
    virtual void goToScratchGame();
    virtual void starClicked(Ref<SceneObject> go);
    virtual Routine revealStarPick(Ref<SceneObject> go);
    virtual Routine revealAllStars();

    void shareClicked();
    void closeClicked();

    Routine fadeInAfterTransition();
    Routine showSummary();
    Routine flyFireball(Ref<Transform> from, Ref<Transform> to, GenericDelegate explodeCallback);
    void setMultiplierLabel();
    void setTotalWin();
    void creditAndClose();

    int numWheelSlices = 12;
    float wheelDegreesPerSlice() const { return 360.0f / static_cast<float>(numWheelSlices); }
    Shared<WheelOutcome> giftPickOutcome;
    /// The gift's own outcome, when the dialog was opened with it.
    Shared<SlotOutcome> giftOutcome;
    Shared<WheelOutcome> wheelOutcome;
    Shared<WheelPick> wheelPick;
    Shared<PickemOutcome> scratchOutcome;
    OrderedMap<int64_t, bool> scratchPicks;
    List<Ref<MysteryGiftBasePickem>> pickemGifts;
    List<Ref<MysteryGiftBasePickem>> unrevealedGifts;
    List<Ref<MysteryGiftBaseMatch>> scratchStars;
    List<Ref<MysteryGiftBaseMatch>> unrevealedStars;

    std::string initSound = "MGinit";
    std::string pickAPresentBG = "MGPickAPresentBg";
    std::string revealDobuleRePick = "MGRevealDoubleRePick";
    std::string revealPremium = "MGRevealPremium";
    std::string pickPresent = "MGPickPresent";
    std::string wheelPreSpin = "MGWheelPrespin";
    std::string wheelSlowDown = "MGWheelSlowDown";
    std::string wheelStops = "MGWheelStops";
    std::string pickAStarBG = "MGPickAStarBg";
    std::string pickAStar = "MGPickStar";
    std::string summaryFanfare = "MGSummaryFanfare";
    std::string multiplierMove = "MGMultiplierMove";
    std::string revealMultiplier = "MGRevealMultiplier";
    std::string multiplierLandEnding = "MGMultiplierLandEnding";

protected:
    /// From the hub's tap to the summary: the spin onto the winning wedge, its stop and the multiplier's flight.
    /// `landingState` plays on the hub as the wheel stops, when given. The slowing wheel's sound fades out then: the
    /// spinner's own, or the plain dialog's "wheel_decelerate".
    Routine spinOntoWinningWedge(float deceleration, std::string landingState, bool stopsSpinnersOwnSound);
    /// Where the gift's wheel or scratch card lies: in the gift itself, else in the quest's reward, the bonus under way
    /// or the spin.
    Shared<SlotOutcome> findPremiumOutcome(const std::string& bonusGame) const;
    /// An outcome that cannot go on pays what is known so far and closes, rather than leaving the player stuck.
    void endWithWhatIsKnown(const std::string& error);

    Ref<Animator> pickTransition;
    Ref<Panel> dialogPanel;
    Ref<SceneObject> gameCommonParent;
    Ref<SceneObject> giftPickParent;
    Ref<SceneObject> scratchParent;
    Ref<MysteryGiftBasePickem> giftTemplate;
    List<Ref<Transform>> pickemGiftPositions;
    Ref<PickemButtonShakerMaster> pickemShakerMaster;
    List<Ref<LabelWrapperComponent>> wheelWedgeLabels;
    Ref<Animator> wheelHubAnimator;
    /// "Tap the middle to spin!": up while the wheel waits for the hub's tap, gone once it turns.
    Ref<SceneObject> wheelSpinHint;
    Ref<MysteryGiftBaseMatch> starTemplate;
    List<Ref<Transform>> scratchStarPositions;
    Ref<PickemButtonShakerMaster> starShakerMaster;

private:
    template <typename Piece>
    void layOutPieces(const Ref<Piece>& pieceTemplate, const List<Ref<Transform>>& positions,
        const Ref<PickemButtonShakerMaster>& shaker, List<Ref<Piece>>& pieces);
    bool revealNextGift(int index);
    bool revealNextStar(int index);
    void hideGameScreens();

    Shared<SkippableWait> revealWait;
    /// The pick whose round's other contents are being revealed, and their places in it.
    Shared<WheelPick> revealingPick;
    List<int> revealingIndexes;
    bool hasCredited = false;
};

} // namespace casino
