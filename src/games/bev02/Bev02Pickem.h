/*
 * Declares the pick bonus as overrides that hand names, timings, pick counts and label writes to a
 * shared base class, together with the routines of a dish pick. The base reaches the lists of
 * opened heads and dishes through headsOpen and itemsOpen. The click handlers are private and are
 * registered by name in describe.
 */
#pragma once

#include "games/common/PickCountMultiplierPickem.h"

namespace casino {

/// The feast: a head tells how many dishes the player may pick, and each dish holds credits or a step of the running
/// multiplier, which flies to the dishes it multiplies.
class Bev02Pickem : public PickCountMultiplierPickem {
public:
    static void describe(Description<Bev02Pickem>& type);

    // These keys go to Audio exactly as written, so even an odd spelling has to match the key of
    // the sound.
    static constexpr const char* BONUS_BG = "IdleBonusBev02";
    static constexpr const char* INTRO_BONUS = "IntroBonusBev02";
    static constexpr const char* BONUS_BG_2 = "BonusBgBev02";
    static constexpr const char* INTRO_VO = "IntroBonusBev02VO";
    static constexpr const char* PICKME_SOUND = "PickMeBonusBev02";
    static constexpr const char* PICK_RERODE_SOUND = "RevealNumRerodesDing";
    static constexpr const char* REVEAL_CREDIT = "RevealCreditBev02";
    static constexpr const char* RERODE_MMMM = "RerodeMmmMM";
    static constexpr const char* MULTIPLIER_VO = "JBHotDawg";
    static constexpr const char* MULTIPLIER_FLY = "MultiplierSlidesDownBev02";
    static constexpr const char* MULTIPLIER_HIT = "MultiplierLandsBev02";
    static constexpr const char* MULTIPLIER_FLY_TO_CREDIT = "MultiplierFliesUpBev02";
    static constexpr const char* MUTIPLIER_UPDATES_CREDIT = "MultiplierMultipliesCreditBev02";
    static constexpr float MIN_TIME_ANIM = 2;
    static constexpr float MAX_TIME_ANIM = 5;
    static constexpr float PICK_ME_WAIT = 1;
    static constexpr float PRE_RERODE_REVEAL_WAIT = 1.5f;
    static constexpr float POST_RERODE_REVEAL_WAIT = 1;
    // Passes before a pick with credits is paid, and so also delays the opening of that dish.
    static constexpr float CREDIT_BUFFER_WAIT = 0.1f;
    // Serves as both the tween's length and the wait around it, so the two stay in step. A
    // multiplier step waits for this twice and then for POP_WAIT: 1 + 1 + 0.5 = 2.5 seconds before
    // the end check.
    static constexpr float SPARKLE_TRAIL_WAIT = 1;
    static constexpr float POP_WAIT = 0.5f;
    static constexpr float INNER_FOOD_REVEAL_WAIT = 0.25f;
    static constexpr float POST_FOOD_REVEAL_WAIT = 1;
    static constexpr float MMMM_DELAY = 0.4f;

    void init() override;

    // Handed out by reference through headsOpen, so what the base class writes lands in this list.
    List<bool> rerodeRevealed;
    List<bool> foodRevealed;

private:
    List<bool>& headsOpen() override { return rerodeRevealed; }
    List<bool>& itemsOpen() override { return foodRevealed; }
    const Names& names() const override;
    Timings timings() const override;
    List<int> pickCounts() const override { return {5, 7, 9}; }
    void showCount(int head, int count, bool picked) override;
    std::string picksLeftText() const override;
    void headsRevealing() override;
    void revealUnpicked(int index, const Shared<PickemPick>& reveal) override;

    void rerodeSelected(const Ref<SceneObject>& rerodeHead);
    void foodSelected(const Ref<SceneObject>& food);
    Routine revealRerodeIcons() { return revealHeads(); }
    // arrayIndex addresses the buttons, the animators and both number lists, so those lists must
    // keep the same order.
    Routine startFoodSelectedSequence(int arrayIndex);
    void endGameCheck();
    Routine revealAllFoodSelections() { return revealAllItems(); }
    // The pick is passed by value because the routine goes on after its caller has returned, and a
    // reference could dangle across the waits.
    Routine startMultipliedCreditSequence(int arrayIndex, Shared<PickemPick> currentPick, int64_t multiplierAmount);
    Routine multiplierSequence(int arrayIndex, Shared<PickemPick> currentPick);
    void pay(int64_t amount);
    void setFoodLabels(int index, const std::string& text);
    Routine flySparkle(Ref<SceneObject> from, Ref<SceneObject> to);

    List<Ref<Label>> rerodeRevealPickLabels;
    List<Ref<Label>> rerodeRevealPickShadowLabels;
    // Null until init has run.
    Shared<class WinLabelCounts> winCounts;
};

} // namespace casino
