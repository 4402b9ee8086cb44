/*
 * Runs a two-stage pick bonus: a head sets how many picks there are, then each dish picked pays
 * credits or raises the running multiplier. The inherited headSelected and itemSelected decide
 * whether a click counts, and an accepted dish starts a routine of its own. That routine takes the
 * next outcome entry, adds any credits to the presenter's payout, and goes on as a plain credit, a
 * multiplied credit or a multiplier step. Each of these paths ends in endGameCheck, which opens
 * the remaining dishes once the picks are used up.
 */
#include "games/bev02/Bev02Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Bev02Pickem, PickCountMultiplierPickem);

namespace {

// Picked and unpicked dishes open with this same state; the label texts and styles alone tell them
// apart.
constexpr const char* FOOD_REVEAL = "bev02_PB_PickingObject_Reveal_Number";

} // namespace

void Bev02Pickem::describe(Description<Bev02Pickem>& type)
{
    // Several keys differ from the members they bind: foodButtons fills the inherited itemButtons,
    // and revealShadowNumbers fills secondNumbers. Look for both names when tracing a field.
    type.field("rerodeButtons", &Bev02Pickem::headButtons)
        .field("rerodeAnimators", &Bev02Pickem::headAnimators)
        .field("rerodeRevealPickLabels", &Bev02Pickem::rerodeRevealPickLabels)
        .field("rerodeRevealPickShadowLabels", &Bev02Pickem::rerodeRevealPickShadowLabels)
        .field("foodButtons", &Bev02Pickem::itemButtons)
        .field("foodAnimators", &Bev02Pickem::itemAnimators)
        .field("revealShadowNumbers", &Bev02Pickem::secondNumbers)
        .method("rerodeSelected", &Bev02Pickem::rerodeSelected)
        .method("foodSelected", &Bev02Pickem::foodSelected);
}

void Bev02Pickem::init()
{
    // pay uses winCounts without a null check, so it has to exist before a dish can be picked.
    winCounts = makeShared<WinLabelCounts>();
    PickCountMultiplierPickem::init();
}

const PickCountMultiplierPickem::Names& Bev02Pickem::names() const
{
    // The static storage keeps the returned reference valid after the call.
    static const Names keys{.idleMusic = BONUS_BG,
        .secondMusic = BONUS_BG_2,
        .introVo = INTRO_VO,
        .pickMeSound = PICKME_SOUND,
        .pickSound = PICK_RERODE_SOUND,
        .headPickMe = "bev02_PB_RERODE_Icon_PickMe",
        .headReset = "bev02_PB_RERODE_Icon_reset",
        .headReveal = "bev02_PB_RERODE_Icon_Reveal",
        .headRevealNotPicked = "bev02_PB_RERODE_Icon_RevealnotSelect",
        .itemPickMe = "bev02_PB_PickingObject_PickMe",
        .itemReset = "bev02_PB_PickingObject_Reveal_reset"};
    return keys;
}

PickCountMultiplierPickem::Timings Bev02Pickem::timings() const
{
    return {.minTimeAnim = MIN_TIME_ANIM,
        .maxTimeAnim = MAX_TIME_ANIM,
        .pickMeWait = PICK_ME_WAIT,
        .preHeadRevealWait = PRE_RERODE_REVEAL_WAIT,
        .postHeadRevealWait = POST_RERODE_REVEAL_WAIT,
        .timeBetweenReveals = INNER_FOOD_REVEAL_WAIT,
        .preItemRevealWait = 0,
        .postItemRevealWait = POST_FOOD_REVEAL_WAIT};
}

void Bev02Pickem::showCount(int head, int count, bool)
{
    // The unnamed third parameter is ignored, so chosen and unchosen heads get the same wording.
    // The label and its shadow share one string and cannot drift apart.
    const std::string text = Localize::text("{0}_picks", count);
    setText(at(rerodeRevealPickLabels, head), text);
    setText(at(rerodeRevealPickShadowLabels, head), text);
}

std::string Bev02Pickem::picksLeftText() const
{
    return CommonText::formatNumber(localPickCount);
}

void Bev02Pickem::headsRevealing()
{
    Audio::switchMusicKeyImmediate(INTRO_BONUS, MUSIC_FADE_OUT);
}

void Bev02Pickem::rerodeSelected(const Ref<SceneObject>& rerodeHead)
{
    if (headSelected(rerodeHead))
        StartCoroutine(revealRerodeIcons());
}

void Bev02Pickem::foodSelected(const Ref<SceneObject>& food)
{
    // A negative index means the click does not count. Index 0 is a valid dish, hence the
    // comparison with zero rather than a plain truth test.
    if (const int index = itemSelected(food); index >= 0)
        StartCoroutine(startFoodSelectedSequence(index));
}

void Bev02Pickem::endGameCheck()
{
    // A pick also comes through here when the outcome has no entry left, so the round can still
    // close.
    if (picksUsedUp())
        StartCoroutine(revealAllFoodSelections());
}

void Bev02Pickem::setFoodLabels(int index, const std::string& text)
{
    setText(at(revealNumbers, index), text);
    setText(at(secondNumbers, index), text);
}

Routine Bev02Pickem::startFoodSelectedSequence(int arrayIndex)
{
    // pickemPick runs one entry ahead. It moves on before the first wait, so another pick made
    // while this one animates takes its own entry.
    const Shared<PickemPick> currentPick = pickemPick;
    pickemPick = pickemOutcome->getNextEntry();
    if (!currentPick) {
        logError("Bev02Pickem - startFoodSelectedSequence - the outcome has no pick left.");
        endGameCheck();
        co_return;
    }
    // Steps add up, they do not multiply: at 1, a step of 2 gives 3, and 100 credits on that same
    // entry then pay 300.
    if (currentPick->multiplier != 0)
        pickMultiplier += currentPick->multiplier;
    // The local copy fixes the multiplier for this pick, as a later pick may raise the member
    // during the waits.
    const int64_t multiplier = pickMultiplier;
    // A multiplier step that carries credits pays them at the multiplier it has just raised.
    if (currentPick->credits != 0) {
        co_yield RuxoWaitForSeconds(CREDIT_BUFFER_WAIT);
        pay(currentPick->credits * multiplier);
    }
    play(itemAnimators, arrayIndex, FOOD_REVEAL);
    // An entry with both a multiplier and credits takes this path only; its credits were paid
    // above.
    if (currentPick->multiplier != 0) {
        Audio::play(MULTIPLIER_VO);
        StartCoroutine(multiplierSequence(arrayIndex, currentPick));
        co_return;
    }
    // The dish first shows its base credits. At a multiplier of 3, a 50 credit dish reads
    // paidFor(50) here and changes to paidFor(150) when the sparkle arrives.
    setFoodLabels(arrayIndex, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits)));
    if (multiplier != 1) {
        StartCoroutine(startMultipliedCreditSequence(arrayIndex, currentPick, multiplier));
        co_return;
    }
    setFoodLabels(arrayIndex, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits * 1)));
    Audio::play(REVEAL_CREDIT);
    Audio::play(RERODE_MMMM, 1, 0, MMMM_DELAY);
    endGameCheck();
}

void Bev02Pickem::pay(int64_t amount)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The payout holds raw credits and only the label goes through paidFor. With 200 in the payout
    // and 150 added, the label counts from paidFor(200) to paidFor(350). The total is updated at
    // once, so the next payment starts from it even while the label is still counting.
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += amount;
    // A later pick's count on the label first ends this one, so the label ends on the payout.
    StartCoroutine(winCounts->count(
        winAmountLabel, BonusGamePresenter::paidFor(before), BonusGamePresenter::paidFor(presenter->currentPayout)));
}

Routine Bev02Pickem::flySparkle(Ref<SceneObject> from, Ref<SceneObject> to)
{
    // Without a trail or an end point the flight time still passes, so the callers' sounds and
    // labels keep their timing.
    if (!sparkleTrail || !from || !to) {
        co_yield RuxoWaitForSeconds(SPARKLE_TRAIL_WAIT);
        co_return;
    }
    sparkleTrail->transform()->setPosition(from->transform()->position());
    sparkleTrail->setActive(true);
    // The tween lasts as long as the wait below, so the trail arrives as the caller resumes. It is
    // still active then, and hiding it is the caller's job.
    Tween::moveTo(sparkleTrail, to->transform()->position(), {.time = SPARKLE_TRAIL_WAIT, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(SPARKLE_TRAIL_WAIT);
}

// multiplierAmount is the value the pick was paid at, so the final label agrees with the payment
// even if pickMultiplier rises during the flight.
Routine Bev02Pickem::startMultipliedCreditSequence(
    int arrayIndex, Shared<PickemPick> currentPick, int64_t multiplierAmount)
{
    Audio::play(MULTIPLIER_FLY_TO_CREDIT);
    Audio::play(REVEAL_CREDIT);
    Audio::play(RERODE_MMMM, 1, 0, MMMM_DELAY);
    const Ref<SceneObject> food = at(itemButtons, arrayIndex);
    co_yield StartCoroutine(flySparkle(multiplierLabel ? multiplierLabel->sceneObject() : nullptr, food));
    Audio::play(MUTIPLIER_UPDATES_CREDIT);
    if (sparkleTrail)
        sparkleTrail->setActive(false);
    setFoodLabels(arrayIndex,
        CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits * multiplierAmount)));
    endGameCheck();
}

Routine Bev02Pickem::multiplierSequence(int arrayIndex, Shared<PickemPick> currentPick)
{
    restyle(at(revealNumbers, arrayIndex), multiplierStyle);
    restyle(at(secondNumbers, arrayIndex), multiplierShadowStyle);
    // The dish shows the step first, then its value at the base credits, and at the end the value
    // with the multiplier applied.
    setFoodLabels(arrayIndex, plusText(*currentPick));
    co_yield RuxoWaitForSeconds(SPARKLE_TRAIL_WAIT);

    setFoodLabels(arrayIndex, valueText(*currentPick, currentPick->credits));
    Audio::play(MULTIPLIER_FLY);
    co_yield StartCoroutine(
        flySparkle(at(itemButtons, arrayIndex), multiplierLabel ? multiplierLabel->sceneObject() : nullptr));

    // pickMultiplier was raised before the dish opened, but its label changes only now, when the
    // sparkle has reached it.
    setText(multiplierLabel, CommonText::formatNumber(pickMultiplier));
    if (sparkleTrail)
        sparkleTrail->setActive(false);
    Audio::play(MULTIPLIER_HIT);
    if (sparklePop && multiplierLabel) {
        sparklePop->transform()->setPosition(multiplierLabel->transform()->position());
        sparklePop->setActive(true);
    }
    setFoodLabels(arrayIndex, valueText(*currentPick, currentPick->credits * pickMultiplier));
    co_yield RuxoWaitForSeconds(POP_WAIT);
    if (sparklePop)
        sparklePop->setActive(false);
    endGameCheck();
}

void Bev02Pickem::revealUnpicked(int index, const Shared<PickemPick>& reveal)
{
    play(itemAnimators, index, FOOD_REVEAL);
    if (reveal->multiplier != 0) {
        restyle(at(revealNumbers, index), grayedOutMultiplierStyle);
        setText(at(revealNumbers, index), plusText(*reveal));
    } else {
        restyle(at(revealNumbers, index), grayedOutNumberStyle);
        // These credits are not paid, so they are shown without the running multiplier.
        setText(at(revealNumbers, index), CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits)));
    }
    // The grayed text stands alone, so the second label is blanked.
    setText(at(secondNumbers, index), "");
}

} // namespace casino
