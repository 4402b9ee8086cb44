/*
 * Declares a picking bonus that plugs into PickingGame: init draws the first pick, the press hook
 * hands each press to the coroutine of the current stage, and the private coroutines lead from the
 * signs to the jars or to the end, sharing the picks and the jar count kept here.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;
class WheelOutcome;
class WheelPick;

/// The band's road trip: road signs hide credits, jars or the end city; three jars open a stage of three jars that
/// fly in, one of which the player breaks for credits or a multiplier of the whole win.
class larkmoor01Pickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<larkmoor01Pickem>& type);

    static constexpr const char* PICK_ME_SFX = "DSPickMe";
    static constexpr const char* BOTTLE_PICK_ME_SFX = "DSBottlesPickMe";
    static constexpr const char* REVEAL_CREDIT = "DSRevealCreditLarkmoor1";
    static constexpr const char* BREAK_BOTTLE = "DSBottleBreaks";
    static constexpr const char* REVEAL_CITY = "DSRevealCity";
    static constexpr const char* REVEAL_BAD_CITY = "DSRevealBadCity";
    static constexpr const char* LEVEL_2 = "DSLevel2";
    static constexpr const char* PICK_BOTTLE_VO = "PickABottleVO";
    static constexpr const char* SIGN_PICKME_ANIM = "Larkmoor01_PB_SignPick_PickingObject_PickMe";
    static constexpr const char* JAR_PICKME_ANIM = "larkmoor01_PB_JarPick_PickingObject_PickMe";
    static constexpr const char* JAR_PICKME_STILL_ANIM = "larkmoor01_PB_JarPick_PickingObject_Still";
    static constexpr const char* SIGN_PICK_REVEAL_END = "Larkmoor01_PB_SignPick_PickingObject_RevealEnd";
    static constexpr float PRE_PICKME_DELAY = 0.5f;
    static constexpr float PICKME_DELAY = 1.0f;
    static constexpr float PRE_ROLLUP_TIME = 0.1f;
    static constexpr float PRE_REVEAL_DELAY = 2.0f;

    void init() override;
    using PickingGame<PickemOutcome>::init;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    Routine stage1ButtonSelectedCoroutine(Ref<SceneObject> buttonObj);
    // With endGame true the bonus ends after the reveals; with false the jar stage opens.
    Routine revealRoadSigns(bool endGame);
    Routine stage2ButtonSelectedCoroutine(Ref<SceneObject> buttonObj);
    // Takes credits in the payout's own unit, since paidFor is applied inside; an amount already
    // converted would be converted twice.
    Routine rollUpBy(int64_t credits, int label);
    void showJarsToFind();

    Ref<Label> headerText;
    Ref<Label> headerOutlineText;
    // Indexed by sign, like the two label lists below; a sign without an entry is passed over.
    List<Ref<Sprite>> screen1SecondaryImageReveal;
    List<Ref<Label>> endLabel;
    List<Ref<Label>> endOutlineLabel;
    Ref<UILabelStyle> endGrayStyle;

    // The pick that the next sign press will show, or the reveal on display while the unpicked
    // signs turn over.
    Shared<PickemPick> currentPick;
    // Stays null until the third jar is found.
    Shared<WheelOutcome> jarOutcome;
    Shared<WheelPick> jarPick;
    int jarCount = 0;
};

} // namespace casino
