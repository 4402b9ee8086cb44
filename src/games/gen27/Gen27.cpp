/*
 * Adapts the jackpot machine of its base class to its own labels and lights. The line count and
 * jackpot amount are written to labels that may be missing, and dollar signs are lit either on an
 * indicator of their own or through one state of a shared meter. The base's clearing of
 * anticipation effects is switched off through an empty override, and handleSpecificReelStop does
 * it instead once the last top reel stops.
 */
#include "games/gen27/Gen27.h"

#include "app/GameState.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/reels/SlotReel.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Gen27, Hi03);

namespace {

/// The first two entries of a label list, where the template gives them.
void writeFirstTwo(const List<Ref<Label>>& labels, const std::string& text)
{
    // Stops at two or at the end of the list, whichever is first, and skips unset entries. Labels
    // from the third on are left untouched.
    for (int index = 0; index < 2 && index < labels.count(); ++index) {
        if (labels[index])
            labels[index]->setText(text);
    }
}

} // namespace

void Gen27::describe(Description<Gen27>& type)
{
    type.field("sideInfoNumber", &Gen27::sideInfoNumber)
        .field("sideInfoText", &Gen27::sideInfoText)
        .field("upperSideInfoNumber", &Gen27::upperSideInfoNumber)
        .field("upperSideInfoText", &Gen27::upperSideInfoText)
        .field("jackpotAmount_SdfText_Txt", &Gen27::jackpotAmount_SdfText_Txt)
        .field("jackPotDollarAnimationPrefix", &Gen27::jackPotDollarAnimationPrefix)
        .field("jackPotDollarAnimationPostfix", &Gen27::jackPotDollarAnimationPostfix)
        .field("dollarIndicatorAnimators", &Gen27::dollarIndicatorAnimators)
        .field("indicatorOffAnimation", &Gen27::indicatorOffAnimation);
}

void Gen27::setSpinPanelWaysToWin(const std::string& reelSetName)
{
    // Stored before it is shown, as the lower number label below is written from this field.
    initialWaysLinesNumber = slotGameData->getWinLines(reelSetName);
    writeFirstTwo(upperSideInfoText, Localize::textUpper("line"));
    writeFirstTwo(sideInfoText, Localize::textUpper("lines"));
    writeFirstTwo(sideInfoNumber, CommonText::formatNumber(initialWaysLinesNumber));
    // The upper labels always read 1 with the singular word, while the lower ones carry the real
    // count with the plural.
    writeFirstTwo(upperSideInfoNumber, CommonText::formatNumber(1));
}

Routine Gen27::prespin()
{
    co_yield StartCoroutine(Hi03::prespin());
}

Routine Gen27::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    co_yield StartCoroutine(Hi03::handleSpecificReelStop(stoppedReel));
    // The base hides them through the virtual, which this machine leaves alone until the last top reel.
    if (stoppedReel->layer == TOP_LAYER && stoppedReel->reelID == LAST_TOP_REEL_ID && isAnticipationVFXShowing())
        Hi03::hideAllAnticipationVFX();
    co_yield nextFrame;
}

// All factors are 64-bit, so the product is not cut to int on the way. A bet multiplier of 5, an
// amount of 1000 and a base wager multiplier of 2 give 10000 credits.
int64_t Gen27::jackpotCredits(int64_t betMultiplier, int64_t jackpotAmount, int64_t baseWagerMultiplier)
{
    return betMultiplier * jackpotAmount * baseWagerMultiplier;
}

void Gen27::resetSlotMessage()
{
    // Recomputed at each reset, so the label follows the bet multiplier in force at that time. The
    // base still resets its message when there is no label.
    if (jackpotAmount_SdfText_Txt) {
        jackpotAmount_SdfText_Txt->setText(CreditsEconomy::convertCredits(
            jackpotCredits(multiplier(), JACKPOT_AMOUNT, GameState::baseWagerMultiplier()), true));
    }
    Hi03::resetSlotMessage();
}

void Gen27::showJackpot()
{
    // The base shows the jackpot as soon as the reel set tells it, before the first message is reset: the plaque
    // beside the reels would read 0 until the first spin.
    if (jackpotAmount_SdfText_Txt) {
        jackpotAmount_SdfText_Txt->setText(CreditsEconomy::convertCredits(
            jackpotCredits(multiplier(), JACKPOT_AMOUNT, GameState::baseWagerMultiplier()), true));
    }
    Hi03::showJackpot();
}

// Empty on purpose of the virtual call: the base's own calls land here and clear nothing. Only the
// qualified Hi03 call in handleSpecificReelStop reaches the real clearing.
void Gen27::hideAllAnticipationVFX() {}

void Gen27::resetDollarLightIndicators()
{
    for (const Ref<Animator>& indicator : dollarIndicatorAnimators) {
        if (indicator)
            indicator->play(indicatorOffAnimation);
    }
    // The shared meter is reset as well, since signs without an indicator are lit through it.
    if (meterAnimator)
        meterAnimator->play(jackPotDeactivateAnimation);
}

std::string Gen27::meterStateFor(int dollarLightIndex) const
{
    // Indexes count from 0 but the states from 1: with prefix "on" and postfix "x", index 0 gives
    // "on1x".
    return jackPotDollarAnimationPrefix + std::to_string(dollarLightIndex + 1) + jackPotDollarAnimationPostfix;
}

Routine Gen27::lightDollarSignIndicator(int dollarLightIndex)
{
    // An index outside activeDollars lights nothing, yet the routine still yields its one frame
    // below.
    if (dollarLightIndex >= 0 && dollarLightIndex < activeDollars.count()) {
        // A sign's own indicator plays the bare prefix as its state, because it needs no number.
        // The meter is used only when that indicator is missing or unset, and there the state must
        // say which sign is lit.
        if (dollarIndicatorAnimators.hasIndex(dollarLightIndex) && dollarIndicatorAnimators[dollarLightIndex])
            dollarIndicatorAnimators[dollarLightIndex]->play(jackPotDollarAnimationPrefix);
        else if (meterAnimator)
            meterAnimator->play(meterStateFor(dollarLightIndex));
    }
    co_yield nextFrame;
}

} // namespace casino
