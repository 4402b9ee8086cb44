#pragma once

#include "platform/math/Vector.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class LabelWrapper;

/// A row of jackpot tiers over a progressive machine's free spins, won by how many jackpot symbols land anywhere.
/// The tiers show their amounts from the free spins' pay table; a landing jackpot symbol gets a numbered fanfare; and
/// the won tier's display travels to the middle of the screen while the win rolls up, and back.
class ScatterJackpotModule : public SlotModule {
public:
    static void describe(Description<ScatterJackpotModule>& type);

    static constexpr int minNumberOfScatterWinsForJackpot = 3;

    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override { return true; }
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterPaylines() override { return isJackpotWon(); }
    Routine executeAfterPaylinesCallback(bool winsShown) override;
    bool needsToExecuteOnPaylines() override { return isJackpotWon(); }
    void executeOnPaylinesCallback(bool winsShown, const Shared<RuxoCoroutine>& rollupCoroutine) override;
    bool needsToExecuteForSymbolAnticipation(const Shared<SlotSymbol>& symbol) override;
    void executeForSymbolAnticipation(const Shared<SlotSymbol>& symbol) override;

    void animationFinishedCallback(Shared<SlotSymbol> symbol);
    bool checkJackpotIndex(int index);
    Routine moveJackpotToCenter(int index);
    Routine moveJackpotToPosition(int index, Vec3 position);

    /// Lowest tier first: the first is won by one jackpot symbol more than the threshold.
    List<Ref<Animator>> jackpotAnimators;
    List<Ref<SceneObject>> celebrationObjects;
    List<Shared<LabelWrapper>> jpAmounts;
    List<Shared<LabelWrapper>> jpLabels;
    Vec3 jackpotScaleAmount{1, 1, 1};
    bool isStaggeringAnticipationAnims = false;
    bool isStaggeringAnticipationsBottomUp = true;
    Ref<Animator> shroudAnimator;
    std::string shroudInAnimationName;
    std::string shroudOutAnimationName;
    bool firstSpin = true;
    bool jackpotDoneMoving = true;
    Vec3 winningJackpotStartingPosition;
    int jpAniamtionsPlayed = 0;
    int numberOfProgressivesHit = 0;
    float TIME_MOVE_JACKPOT = 1;
    Vec3 JACKPOT_CENTER_POS;
    float PROGRESSIVE_2_SOUND_DELAY = 0.33f;
    float PROGRESSIVE_3_SOUND_DELAY = 0.33f;
    std::string JACKPOT_ANIMATION_END_NAME;
    std::string JACKPOT_ANIMATION_PLAY_NAME;

protected:
    bool isJackpotWon() const;
    /// The tier that this spin has won: 0 for one symbol more than the threshold.
    int tierIndex() const;
    void fillTierLabels();
};

} // namespace casino
