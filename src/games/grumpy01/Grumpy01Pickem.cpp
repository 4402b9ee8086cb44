/*
 * Runs a bonus in two stages: a head reveals the number of picks, then each opened item shows
 * credits or raises pickMultiplier. tunaSelected and toySelected start the coroutines;
 * starttoySelectedSequence takes the pick, starts the matching animation and pays through pay,
 * which keeps its own time beside that animation. The sequences share the sparkle trail,
 * pickMultiplier and paymentsPending. endGameCheck moves on to the final reveal once the picks are
 * used up, and beforeTheEnd holds the end back while a payment is pending.
 */
#include "games/grumpy01/Grumpy01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Grumpy01Pickem, PickCountMultiplierPickem);

// anyOf draws one of these for a toy that raises the multiplier; REVEAL_CREDIT_VO serves the toys
// that hold only credits.
const List<std::string> Grumpy01Pickem::MULTIPLIER_VO_NAMES{"VXGoAwayPokey", "VXOMGPokeyYoure", "VXScramPokey",
    "VXPokeyWhoLet", "VXPokeyYouThinking", "VXGetOuttaHere", "VXThatsMyBrother", "VXStopHelpingThe",
    "VXYouRuinEverything"};
const List<std::string> Grumpy01Pickem::REVEAL_CREDIT_VO{
    "VXHmmBoring", "VXBetterKeepYour", "VXYouWinAnd", "VXBoring", "VXNotVeryGood"};

namespace {

// Uses the drawn number directly as an index, so the list must not be empty and the draw must stay
// below count().
const std::string& anyOf(const List<std::string>& lines)
{
    return lines[Random::range(0, lines.count())];
}

} // namespace

void Grumpy01Pickem::describe(Description<Grumpy01Pickem>& type)
{
    // The strings are the names the template knows, so they must stay as they are even where the
    // member is called something else: tunaButtons fills headButtons, and toyButtons fills
    // itemButtons.
    type.field("tunaButtons", &Grumpy01Pickem::headButtons)
        .field("tunaAnimators", &Grumpy01Pickem::headAnimators)
        .field("tunaRevealPickLabels", &Grumpy01Pickem::tunaRevealPickLabels)
        .field("tunaRevealPickGrayLabels", &Grumpy01Pickem::tunaRevealPickGrayLabels)
        .field("possiblePickCounts", &Grumpy01Pickem::templatePickCounts)
        .field("toyButtons", &Grumpy01Pickem::itemButtons)
        .field("toyAnimators", &Grumpy01Pickem::itemAnimators)
        .field("revealGrayNumbers", &Grumpy01Pickem::secondNumbers)
        .field("MIN_TIME_ANIM", &Grumpy01Pickem::MIN_TIME_ANIM)
        .field("MAX_TIME_ANIM", &Grumpy01Pickem::MAX_TIME_ANIM)
        .field("PICK_ME_WAIT", &Grumpy01Pickem::PICK_ME_WAIT)
        .field("TIME_BETWEEN_REVEALS", &Grumpy01Pickem::TIME_BETWEEN_REVEALS)
        .field("PRE_TUNA_REVEAL_WAIT", &Grumpy01Pickem::PRE_TUNA_REVEAL_WAIT)
        .field("POST_TUNA_REVEAL_WAIT", &Grumpy01Pickem::POST_TUNA_REVEAL_WAIT)
        .field("PRE_TOY_REVEAL_WAIT", &Grumpy01Pickem::PRE_TOY_REVEAL_WAIT)
        .field("POST_TOY_REVEAL_WAIT", &Grumpy01Pickem::POST_TOY_REVEAL_WAIT)
        .field("CREDIT_BUFFER_WAIT", &Grumpy01Pickem::CREDIT_BUFFER_WAIT)
        .field("SPARKLE_TRAIL_WAIT", &Grumpy01Pickem::SPARKLE_TRAIL_WAIT)
        .field("POP_WAIT", &Grumpy01Pickem::POP_WAIT)
        .method("tunaSelected", &Grumpy01Pickem::tunaSelected)
        .method("toySelected", &Grumpy01Pickem::toySelected);
}

void Grumpy01Pickem::init()
{
    // Created before the base starts, because pay uses it without a check.
    winCounts = makeShared<WinLabelCounts>();
    PickCountMultiplierPickem::init();
}

const PickCountMultiplierPickem::Names& Grumpy01Pickem::names() const
{
    // Built once and kept static, since the caller gets a reference that must outlive this call.
    // The designated initializers have to follow the order in which Names declares its members.
    static const Names keys{.idleMusic = BONUS_BG,
        .secondMusic = BONUS_BG_2,
        .introVo = INTRO_VO,
        .pickMeSound = PICKME_SOUND,
        .pickSound = PICK_TUNA_SOUND,
        .headPickMe = "pickme",
        .headReset = "default",
        .headReveal = "reveal_picks",
        .headRevealNotPicked = "reveal_picks grey",
        .itemPickMe = "pickme",
        .itemReset = "default"};
    return keys;
}

PickCountMultiplierPickem::Timings Grumpy01Pickem::timings() const
{
    // Put together anew on each call, so the values reflect what the fields hold at that moment.
    // The sparkle, pop and credit buffer waits are not passed on; the sequences in this class read
    // them directly.
    return {.minTimeAnim = MIN_TIME_ANIM,
        .maxTimeAnim = MAX_TIME_ANIM,
        .pickMeWait = PICK_ME_WAIT,
        .preHeadRevealWait = PRE_TUNA_REVEAL_WAIT,
        .postHeadRevealWait = POST_TUNA_REVEAL_WAIT,
        .timeBetweenReveals = TIME_BETWEEN_REVEALS,
        .preItemRevealWait = PRE_TOY_REVEAL_WAIT,
        .postItemRevealWait = POST_TOY_REVEAL_WAIT};
}

void Grumpy01Pickem::showCount(int head, int count, bool picked)
{
    // The picked head and the others write to separate label lists, both indexed by head.
    setText(at(picked ? tunaRevealPickLabels : tunaRevealPickGrayLabels, head), Localize::text("{0}_picks", count));
}

std::string Grumpy01Pickem::picksLeftText() const
{
    // The last pick reads as one: "1 PICKS" under "PICKS LEFT" is no word a player would write.
    if (localPickCount == 1)
        return Localize::text("grumpy01_one_pick");
    return Localize::text("{0}_picks", CommonText::formatNumber(localPickCount));
}

void Grumpy01Pickem::tunaSelected(const Ref<SceneObject>& tunaHead)
{
    // A click that headSelected turns down starts nothing.
    if (headSelected(tunaHead))
        StartCoroutine(revealtunaIcons());
}

void Grumpy01Pickem::toySelected(const Ref<SceneObject>& toy)
{
    // A negative index means that the click does not count; 0 is a valid toy, hence the comparison
    // with 0 instead of a plain truth test.
    if (const int index = itemSelected(toy); index >= 0)
        StartCoroutine(starttoySelectedSequence(index));
}

// Called when a toy has finished showing its value: at once for credits at multiplier 1, and after
// the last pop for a toy that went through startMultipliedCreditSequence.
void Grumpy01Pickem::endGameCheck()
{
    if (picksUsedUp())
        StartCoroutine(revealAlltoySelections());
}

void Grumpy01Pickem::setToyLabels(int index, const std::string& text)
{
    setText(at(revealNumbers, index), text);
    setText(at(secondNumbers, index), text);
}

// Gives the sparkle trail an end point without depth: a toy at (3, 2, -5) yields (3, 2, 0). A
// missing toy yields a default position instead of failing.
Vec3 Grumpy01Pickem::toyPosition(int index) const
{
    const Ref<SceneObject> toy = at(itemButtons, index);
    const Vec3 position = toy ? toy->transform()->position() : Vec3{};
    return {position.x, position.y, 0};
}

// Opens one toy. Credits of 200 at multiplier 3 first show as 200, then as 600 once the sparkle
// has flown from the multiplier label, and 600 is paid. A toy with multiplier 2 and credits 100,
// opened at multiplier 1, first raises the multiplier to 3 and then pays 300, so a step counts for
// its own credits too.
Routine Grumpy01Pickem::starttoySelectedSequence(int arrayIndex)
{
    const Shared<PickemPick> currentPick = pickemPick;
    // The next entry is fetched before the first wait, so a toy opened while this one is still
    // animating finds its own pick in pickemPick.
    pickemPick = pickemOutcome->getNextEntry();
    // With no pick left there is nothing to show or pay, but the end check still has to run, or
    // the round could stay open.
    if (!currentPick) {
        logError("Grumpy01Pickem - starttoySelectedSequence - the outcome has no pick left.");
        endGameCheck();
        co_return;
    }
    // Steps add up and do not multiply one another: 1 with steps of 2 and 3 becomes 6.
    if (currentPick->multiplier != 0)
        pickMultiplier += currentPick->multiplier;
    // The payment below uses this copy, so a step revealed during the waits does not change the
    // amount owed for this toy.
    const int64_t multiplier = pickMultiplier;
    float paymentWait = CREDIT_BUFFER_WAIT;
    if (currentPick->multiplier != 0) {
        Audio::play(anyOf(MULTIPLIER_VO_NAMES));
        Audio::play(REVEAL_MUTLTIPLIER);
        setText(at(revealNumbers, arrayIndex),
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits)));
        play(itemAnimators, arrayIndex, "reveal_multiplier");
        // Started without waiting for it, so that the payment's wait runs from the same moment as
        // the animation.
        StartCoroutine(multiplierSequence(arrayIndex, currentPick));
        // Covers both sparkle flights, the reveal wait and the buffer: with the header's defaults
        // 2 * 1 + 0.1 + 1 = 3.1 seconds. Changing one of these waits moves the payment along with
        // the animation.
        paymentWait = 2 * SPARKLE_TRAIL_WAIT + CREDIT_BUFFER_WAIT + POST_TOY_REVEAL_WAIT;
    } else {
        setToyLabels(arrayIndex, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits)));
        play(itemAnimators, arrayIndex, "reveal_credit");
        Audio::play(anyOf(REVEAL_CREDIT_VO));
        // At multiplier 1 there is nothing to fly in, so the toy is finished at once and its
        // payment follows after the buffer alone.
        if (multiplier == 1) {
            setToyLabels(arrayIndex,
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits * multiplier)));
            Audio::play(REVEAL_CREDIT);
            endGameCheck();
        } else {
            // Lets the plain credits be read before the sparkle sets off. With the defaults the
            // payment comes 1 + 1 + 0.1 = 2.1 seconds after the reveal.
            co_yield RuxoWaitForSeconds(POST_TOY_REVEAL_WAIT);
            StartCoroutine(startMultipliedCreditSequence(arrayIndex, currentPick, multiplier));
            paymentWait = SPARKLE_TRAIL_WAIT + CREDIT_BUFFER_WAIT;
        }
    }
    // A multiplier pick without credits pays nothing.
    if (currentPick->credits != 0)
        co_yield StartCoroutine(pay(paymentWait, currentPick->credits * multiplier));
}

Routine Grumpy01Pickem::pay(float wait, int64_t amount)
{
    // The end of the bonus waits for this payment, which may come after the last pick's end check.
    ++paymentsPending;
    co_yield RuxoWaitForSeconds(wait);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Read after the wait, not before it, so overlapping payments build on each other: 200 paid
    // onto 500 counts the label from 500 to 700, even if part of the 500 arrived during this wait.
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += amount;
    // Lowered once the payout holds the amount and before the label counts up, so the end waits
    // for the total and not for the label.
    --paymentsPending;
    StartCoroutine(winCounts->count(
        winAmountLabel, BonusGamePresenter::paidFor(before), BonusGamePresenter::paidFor(presenter->currentPayout)));
}

// Looks again every frame until pay has brought the counter back to zero; with nothing pending it
// returns at once.
Routine Grumpy01Pickem::beforeTheEnd()
{
    while (paymentsPending > 0)
        co_yield nextFrame;
}

// Takes SPARKLE_TRAIL_WAIT with or without a trail object, so the steps after it keep their
// timing. It leaves the trail switched on; the caller hides it on arrival.
Routine Grumpy01Pickem::flySparkle(Vec3 from, Vec3 to)
{
    if (!sparkleTrail) {
        co_yield RuxoWaitForSeconds(SPARKLE_TRAIL_WAIT);
        co_return;
    }
    sparkleTrail->transform()->setPosition(from);
    sparkleTrail->setActive(true);
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(sparkleTrail, to, {.time = SPARKLE_TRAIL_WAIT, .ease = Ease::Linear}));
}

// Shows the step on the toy, flies the sparkle to the multiplier label, updates that label and
// then sends the sparkle back to the toy's own credits.
Routine Grumpy01Pickem::multiplierSequence(int arrayIndex, Shared<PickemPick> currentPick)
{
    restyle(at(revealNumbers, arrayIndex), multiplierStyle);
    restyle(at(secondNumbers, arrayIndex), multiplierShadowStyle);
    setToyLabels(arrayIndex, plusText(*currentPick));
    co_yield RuxoWaitForSeconds(POST_TOY_REVEAL_WAIT);

    // A multiplier toy without credits of its own keeps its step in sight: "0" would lose what it revealed.
    const std::string credits = currentPick->credits != 0
        ? CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits))
        : plusText(*currentPick);
    setToyLabels(arrayIndex, credits);
    Audio::play(MULTIPLIER_FLY);
    const Vec3 label = multiplierLabel ? multiplierLabel->transform()->position() : Vec3{};
    // Waited for, so that the multiplier label changes only when the sparkle reaches it.
    co_yield StartCoroutine(flySparkle(toyPosition(arrayIndex), label));

    play(itemAnimators, arrayIndex, "reveal_credit");
    setText(multiplierLabel, Localize::text("X{0}", pickMultiplier));
    if (sparkleTrail)
        sparkleTrail->setActive(false);
    Audio::play(MULTIPLIER_HIT);
    if (sparklePop) {
        sparklePop->transform()->setPosition(label);
        sparklePop->setActive(true);
    }
    setToyLabels(arrayIndex, credits);
    co_yield RuxoWaitForSeconds(POP_WAIT);
    // Ends the toy's running animation before the next sequence plays "update" on it.
    if (const Ref<Animator> animator = at(itemAnimators, arrayIndex))
        animator->stop();
    if (sparklePop)
        sparklePop->setActive(false);
    // Hands over for the return flight; the end check for this toy happens there and not here.
    StartCoroutine(startMultipliedCreditSequence(arrayIndex, currentPick, pickMultiplier));
}

// The last leg for toys of both kinds: from the multiplier label to the toy, where the product
// replaces the plain credits.
Routine Grumpy01Pickem::startMultipliedCreditSequence(
    int arrayIndex, Shared<PickemPick> currentPick, int64_t multiplierAmount)
{
    Audio::play(REVEAL_CREDIT);
    Audio::play(MULTIPLIER_FLY_TO_CREDIT);
    const Vec3 label = multiplierLabel ? multiplierLabel->transform()->position() : Vec3{};
    co_yield StartCoroutine(flySparkle(label, toyPosition(arrayIndex)));
    Audio::play(MUTIPLIER_UPDATES_CREDIT);
    if (sparkleTrail)
        sparkleTrail->setActive(false);
    play(itemAnimators, arrayIndex, "update");
    // A step without credits keeps its own text, since the product would be 0. Otherwise the label
    // shows the full amount, for example 3 * 200 = 600.
    setToyLabels(arrayIndex,
        currentPick->multiplier != 0 && currentPick->credits == 0
            ? plusText(*currentPick)
            : CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(multiplierAmount * currentPick->credits)));
    co_yield RuxoWaitForSeconds(POP_WAIT);
    // Comes after the pop, so the final reveal does not start over a toy that is still updating.
    endGameCheck();
}

// Shows what an unopened toy held. The credits appear without the running multiplier, and neither
// pickMultiplier nor the payout changes.
void Grumpy01Pickem::revealUnpicked(int index, const Shared<PickemPick>& reveal)
{
    if (reveal->multiplier != 0) {
        restyle(at(revealNumbers, index), grayedOutMultiplierStyle);
        setText(at(secondNumbers, index), plusText(*reveal));
        play(itemAnimators, index, "reveal_multiplier grey");
    } else {
        restyle(at(revealNumbers, index), grayedOutNumberStyle);
        setText(at(secondNumbers, index), CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits)));
        play(itemAnimators, index, "reveal_credit grey");
    }
}

} // namespace casino
