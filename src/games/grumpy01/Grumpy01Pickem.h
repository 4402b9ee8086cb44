/*
 * Supplies the names, timings, pick counts and label texts that PickCountMultiplierPickem asks for
 * through its virtual methods, and adds the toy sequences with their delayed payments. The base
 * reaches the open and closed state through headsOpen and itemsOpen, which return references to
 * the lists kept here.
 */
#pragma once

#include "games/common/PickCountMultiplierPickem.h"

namespace casino {

/// The grumpy cat's toys: a tuna can tells how many toys the player may pick, and each toy holds credits or a step of
/// the running multiplier, which flies to the toys it multiplies. The bonus ends only once every payment has landed.
class Grumpy01Pickem : public PickCountMultiplierPickem {
public:
    static void describe(Description<Grumpy01Pickem>& type);

    // These keys are passed to the audio calls or to the base through names(), so each must match
    // a sound key exactly.
    static constexpr const char* BONUS_BG = "IdleBonusGrumpyCat";
    static constexpr const char* BONUS_BG_2 = "BonusBgGrumpyCat";
    static constexpr const char* INTRO_VO = "BonusIntroVOGrumpyCat";
    static constexpr const char* INTRO_BONUS = "BonusIntroVOGrumpyCat";
    static constexpr const char* PICKME_SOUND = "PickMeBonusGrumpyCat";
    static constexpr const char* PICK_TUNA_SOUND = "RevealNumberOfPicksGrumpyCat";
    static constexpr const char* TUNA_MMMM = "RevealNumberOfPicksGrumpyCat";
    static constexpr const char* REVEAL_CREDIT = "RevealCreditGrumpyCat";
    static constexpr const char* REVEAL_MUTLTIPLIER = "RevealMultiplierGrumpyCat";
    static constexpr const char* MULTIPLIER_FLY = "MultiplierTravelsGrumpyCat";
    static constexpr const char* MULTIPLIER_HIT = "MultiplierArrivesGrumpyCat";
    static constexpr const char* MULTIPLIER_FLY_TO_CREDIT = "MultiplierFliesUpGrumpyCat";
    static constexpr const char* MUTIPLIER_UPDATES_CREDIT = "MultiplierMultipliesCreditGrumpyCat";
    static const List<std::string> MULTIPLIER_VO_NAMES;
    static const List<std::string> REVEAL_CREDIT_VO;

    void init() override;

    List<bool> tunaRevealed;
    List<bool> toyRevealed;
    // Payments started but not yet added to the payout. pay raises it before its wait and lowers
    // it afterwards; beforeTheEnd waits for zero.
    int paymentsPending = 0;
    // Part of the wait before each payment, and the whole of it for credits at multiplier 1.
    float CREDIT_BUFFER_WAIT = 0.1f;

private:
    List<bool>& headsOpen() override { return tunaRevealed; }
    List<bool>& itemsOpen() override { return toyRevealed; }
    const Names& names() const override;
    Timings timings() const override;
    // Returns a copy, so the caller cannot alter the template's list.
    List<int> pickCounts() const override { return templatePickCounts; }
    void showCount(int head, int count, bool picked) override;
    std::string picksLeftText() const override;
    void revealUnpicked(int index, const Shared<PickemPick>& reveal) override;
    Routine beforeTheEnd() override;

    void tunaSelected(const Ref<SceneObject>& tunaHead);
    void toySelected(const Ref<SceneObject>& toy);
    Routine revealtunaIcons() { return revealHeads(); }
    Routine starttoySelectedSequence(int arrayIndex);
    void endGameCheck();
    Routine revealAlltoySelections() { return revealAllItems(); }
    Routine multiplierSequence(int arrayIndex, Shared<PickemPick> currentPick);
    Routine startMultipliedCreditSequence(int arrayIndex, Shared<PickemPick> currentPick, int64_t multiplierAmount);
    Routine pay(float wait, int64_t amount);
    Routine flySparkle(Vec3 from, Vec3 to);
    void setToyLabels(int index, const std::string& text);
    Vec3 toyPosition(int index) const;

    List<Ref<Label>> tunaRevealPickLabels;
    List<Ref<Label>> tunaRevealPickGrayLabels;
    List<int> templatePickCounts;
    // These values are defaults, in seconds; describe exposes the waits under the same names.
    float MIN_TIME_ANIM = 2;
    float MAX_TIME_ANIM = 5;
    float PICK_ME_WAIT = 1;
    float TIME_BETWEEN_REVEALS = 0.25f;
    float PRE_TUNA_REVEAL_WAIT = 1.5f;
    float POST_TUNA_REVEAL_WAIT = 1;
    float PRE_TOY_REVEAL_WAIT = 0.5f;
    float POST_TOY_REVEAL_WAIT = 1;
    // The length of one sparkle flight. It also enters the payment waits, once for credits and
    // twice for a multiplier toy.
    float SPARKLE_TRAIL_WAIT = 1;
    float POP_WAIT = 0.5f;
    // Declared here by name only; the full type is needed where init creates it.
    Shared<class WinLabelCounts> winCounts;
};

} // namespace casino
