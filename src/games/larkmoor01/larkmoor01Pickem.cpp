/*
 * Runs a picking bonus in two stages: signs are turned over one at a time until the end city or
 * the third jar turns up, and the third jar leads to a stage where one jar is broken for a last
 * prize. The outcome decides what a press wins; the object pressed only decides where it is shown.
 * Both press handlers turn inputEnabled off first, and it comes back on only where another press
 * may follow. A prize is first counted up on screen and then added to the presenter's
 * currentPayout, so that payout must be complete before gameEnded is called.
 */
#include "games/larkmoor01/larkmoor01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "games/common/FoundWheel.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(larkmoor01Pickem, PickingGame<PickemOutcome>);

namespace {

// Group ids by which a pick in the outcome tells what the sign hides; a pick of another group
// counts as plain credits.
constexpr const char* END_CITY_GROUP = "larkmoor1";
constexpr const char* JAR_GROUP = "somethinglarkmoor";
constexpr const char* SIGN_REVEAL_JAR = "Larkmoor01_PB_SignPick_PickingObject_RevealJar";
constexpr const char* SIGN_REVEAL_NUMBER = "Larkmoor01_PB_SignPick_PickingObject_RevealNumber";
constexpr const char* JAR_INTRO = "larkmoor01_PB_JarPick_PickingObject_Intro";
constexpr const char* JAR_REVEAL_NUMBER = "larkmoor01_PB_JarPick_PickingObject_RevealNumber";
constexpr const char* JAR_REVEAL_MULTIPLIER = "larkmoor01_PB_JarPick_PickingObject_RevealLarkmoorvale";
constexpr const char* REVEAL_OTHERS = "reveal_others";
// The stage numbers double as the round for button lookups and as the index of the stage's win
// label.
constexpr int SIGNS = 0;
constexpr int JARS = 1;
constexpr int JARS_TO_FIND = 3;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float BAD_CITY_DELAY = 0.25f;
constexpr float JAR_REVEAL_PAUSE = 1.5f;
constexpr float UNPICKED_JAR_WAIT = 0.5f;
constexpr float AFTER_REVEALS_WAIT = 1;
constexpr Color GRAYED{0.5f, 0.5f, 0.5f, 1};

// An object without an animator is passed over here, so its text is still set and its prize still
// paid.
void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void larkmoor01Pickem::describe(Description<larkmoor01Pickem>& type)
{
    type.field("headerText", &larkmoor01Pickem::headerText)
        .field("headerOutlineText", &larkmoor01Pickem::headerOutlineText)
        .field("screen1SecondaryImageReveal", &larkmoor01Pickem::screen1SecondaryImageReveal)
        .field("endLabel", &larkmoor01Pickem::endLabel)
        .field("endOutlineLabel", &larkmoor01Pickem::endOutlineLabel)
        .field("endGrayStyle", &larkmoor01Pickem::endGrayStyle);
}

void larkmoor01Pickem::init()
{
    showJarsToFind();
    PickingGame::init();
    // The first pick is drawn ahead of the first press, and each sign that lets the picking go on
    // draws the next. Without an outcome it stays null, and the first press then ends the bonus.
    currentPick = outcome ? outcome->getNextEntry() : nullptr;
}

// Counts down from three: after one jar the header asks for 2, and the third jar takes it to 0.
void larkmoor01Pickem::showJarsToFind()
{
    const std::string text = Localize::text("find_{0}_jars_to_advance", JARS_TO_FIND - jarCount);
    for (const Ref<Label>& label : {headerText, headerOutlineText}) {
        if (label)
            label->setText(text);
    }
}

// Nudges one random object of the current stage, and does nothing while a reveal holds the input.
// A draw that hits an object no longer available is not repeated; that turn passes with the waits
// alone.
Routine larkmoor01Pickem::pickMeAnimCallback()
{
    if (hasGameEnded || !inputEnabled)
        co_return;
    if (currentStage == SIGNS) {
        const int count = getButtonLengthInRound(SIGNS);
        // Minus one stands for a round without buttons and fails the check below, so no number is
        // drawn from an empty range.
        const int index = count > 0 ? Random::range(0, count) : -1;
        if (index >= 0 && isButtonAvailableToSelect(index, SIGNS)) {
            Audio::play(PICK_ME_SFX);
            playOn(getAnimatorUsingIndexAndRound(index, SIGNS), SIGN_PICKME_ANIM);
        }
        co_yield RuxoWaitForSeconds(PICKME_DELAY);
        co_return;
    }
    co_yield RuxoWaitForSeconds(PRE_PICKME_DELAY);
    const int count = getButtonLengthInRound(JARS);
    const int index = count > 0 ? Random::range(0, count) : -1;
    if (index >= 0 && isButtonAvailableToSelect(index, JARS)) {
        Audio::play(BOTTLE_PICK_ME_SFX);
        playOn(getAnimatorUsingIndexAndRound(index, JARS), JAR_PICKME_ANIM);
        co_yield RuxoWaitForSeconds(PICKME_DELAY);
        // The jar may have been broken during the wait, and sending it to the still state then
        // would cut off its reveal.
        if (isButtonAvailableToSelect(index, JARS))
            playOn(getAnimatorUsingIndexAndRound(index, JARS), JAR_PICKME_STILL_ANIM);
    }
    co_yield RuxoWaitForSeconds(PICKME_DELAY);
}

// The stage's coroutine is started but not awaited, so this one is done after a frame while the
// reveal is still running.
Routine larkmoor01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    if (currentStage == SIGNS) {
        Audio::play(REVEAL_CREDIT);
        StartCoroutine(stage1ButtonSelectedCoroutine(buttonObj));
    } else {
        Audio::play(BREAK_BOTTLE);
        StartCoroutine(stage2ButtonSelectedCoroutine(buttonObj));
    }
    co_yield nextFrame;
}

// Only shows the count and books nothing: with 300 in the payout and 200 won, it runs from
// paidFor(300) to paidFor(500). The caller must add the credits once it has finished; added
// before, the count would run from 500 to 700.
Routine larkmoor01Pickem::rollUpBy(int64_t credits, int label)
{
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    const Ref<Label> winLabel = currentWinAmountTexts.hasIndex(label) ? currentWinAmountTexts[label] : nullptr;
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(payout),
        BonusGamePresenter::paidFor(payout + credits), winLabel, true, 0, true, true));
}

// Shows currentPick on the pressed sign and pays its credits, whatever the sign hides. The end
// city and the third jar hand over to revealRoadSigns; after other signs the next pick is drawn
// and the input opens again.
Routine larkmoor01Pickem::stage1ButtonSelectedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    const int index = getButtonIndex(buttonObj, SIGNS);
    removeButtonFromSelectableList(buttonObj);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const Shared<PickemPick> pick = currentPick;
    if (!pick) {
        logError("larkmoor01Pickem - the sign has no pick left in the outcome, so the bonus ends.");
        presenter->gameEnded();
        co_return;
    }
    const std::string credits = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true);

    // The end city's credits are counted and booked before the other signs turn over. The return
    // leaves the input off, so no sign is picked during those reveals.
    if (pick->groupId == END_CITY_GROUP) {
        Audio::switchMusicKeyImmediate(REVEAL_CITY, MUSIC_FADE_OUT);
        Audio::play(REVEAL_BAD_CITY, 1, 0, BAD_CITY_DELAY);
        updateMultiplierText(index, SIGNS, credits);
        playOn(getAnimatorUsingIndexAndRound(index, SIGNS), SIGN_PICK_REVEAL_END);
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_TIME);
        co_yield StartCoroutine(rollUpBy(pick->credits, SIGNS));
        presenter->currentPayout += pick->credits;
        co_yield RuxoWaitForSeconds(PRE_REVEAL_DELAY);
        StartCoroutine(revealRoadSigns(true));
        co_return;
    }

    if (pick->groupId == JAR_GROUP) {
        Audio::play("DSRevealMoonshine");
        ++jarCount;
        // Each kind has its own text: a jar writes to the extra text, the end city to the
        // multiplier text and plain credits to the reveal text. revealRoadSigns must keep to the
        // same pairing, as it plays the same animations.
        updateExtraText(index, SIGNS, credits);
        playOn(getAnimatorUsingIndexAndRound(index, SIGNS), SIGN_REVEAL_JAR);
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_TIME);
        showJarsToFind();
        co_yield StartCoroutine(rollUpBy(pick->credits, SIGNS));
        presenter->currentPayout += pick->credits;
        if (jarCount >= JARS_TO_FIND) {
            // The jar stage's outcome hangs on the pick that brought the third jar, so it is taken
            // before revealRoadSigns puts other picks into currentPick.
            jarOutcome = FoundWheel::outcomeOf(pick->bonusGame, "larkmoor01Pickem");
            Audio::switchMusicKeyImmediate(LEVEL_2, MUSIC_FADE_OUT);
            Audio::play(PICK_BOTTLE_VO);
            co_yield RuxoWaitForSeconds(1);
            StartCoroutine(revealRoadSigns(false));
            co_return;
        }
    } else {
        updateRevealText(index, SIGNS, credits);
        playOn(getAnimatorUsingIndexAndRound(index, SIGNS), SIGN_REVEAL_NUMBER);
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_TIME);
        co_yield StartCoroutine(rollUpBy(pick->credits, SIGNS));
        presenter->currentPayout += pick->credits;
    }
    // A null pick is not noticed here but at the next press, which logs it and ends the bonus.
    currentPick = outcome->getNextEntry();
    inputEnabled = true;
}

// Turns over the signs that were not picked, one for each reveal in the outcome, then ends the
// bonus or opens the jars. It uses currentPick as its loop variable and leaves it null.
Routine larkmoor01Pickem::revealRoadSigns(bool endGame)
{
    while ((currentPick = outcome->getNextReveal())) {
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        // The sign comes off the list as it is taken, so the next reveal lands on another one.
        // With no sign left the index is negative, and the reveal passes with its wait alone.
        const int index = getButtonIndex(grabNextButtonAndRemoveIt(SIGNS), SIGNS);
        if (index >= 0) {
            const std::string credits =
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentPick->credits), true);
            grayOutRevealText(index, SIGNS);
            grayOutEndSprite(index, SIGNS);
            if (screen1SecondaryImageReveal.hasIndex(index) && screen1SecondaryImageReveal[index])
                screen1SecondaryImageReveal[index]->setColor(GRAYED);
            const Ref<Animator> animator = getAnimatorUsingIndexAndRound(index, SIGNS);
            if (currentPick->groupId == END_CITY_GROUP) {
                // The end sign's label turns gray by a change of style, which is applied by
                // updateStyle; its outline label is hidden instead.
                const Ref<Label> end = endLabel.hasIndex(index) ? endLabel[index] : nullptr;
                if (const Ref<UILabelStyler> styler = end ? end->component<UILabelStyler>() : nullptr;
                    styler && endGrayStyle) {
                    styler->style = endGrayStyle;
                    styler->updateStyle();
                }
                if (endOutlineLabel.hasIndex(index) && endOutlineLabel[index])
                    endOutlineLabel[index]->sceneObject()->setActive(false);
                updateMultiplierText(index, SIGNS, credits);
                playOn(animator, SIGN_PICK_REVEAL_END);
            } else if (currentPick->groupId == JAR_GROUP) {
                updateExtraText(index, SIGNS, credits);
                playOn(animator, SIGN_REVEAL_JAR);
            } else {
                updateRevealText(index, SIGNS, credits);
                playOn(animator, SIGN_REVEAL_NUMBER);
            }
        }
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
    co_yield RuxoWaitForSeconds(AFTER_REVEALS_WAIT);
    if (endGame) {
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    // The press that found the third jar left the input off, and the jar stage still needs one
    // press.
    inputEnabled = true;
    continueToNextStage(false);
    // Plain digits, but at the economy's rate, as the rollup that follows shows them.
    if (currentWinAmountTexts.hasIndex(JARS) && currentWinAmountTexts[JARS])
        currentWinAmountTexts[JARS]->setText(CreditsEconomy::convertCredits(
            BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout), false));
    for (int jar = 0; jar < 3; ++jar)
        playOn(getAnimatorUsingIndexAndRound(jar, JARS), JAR_INTRO);
    Audio::play("DSBottlesFlyIn");
}

// Breaks the one jar the player gets: the input is not turned on again, and both ways out call
// gameEnded.
Routine larkmoor01Pickem::stage2ButtonSelectedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    // A missing wheel outcome is treated like one without entries: the bonus ends with the payout
    // reached so far.
    jarPick = jarOutcome ? jarOutcome->getNextEntry() : nullptr;
    const int index = getButtonIndex(buttonObj, JARS);
    removeButtonFromSelectableList(buttonObj);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!jarPick) {
        logError("larkmoor01Pickem - the jars have no prize in the outcome, so the bonus ends.");
        presenter->gameEnded();
        co_return;
    }
    const Ref<Animator> animator = getAnimatorUsingIndexAndRound(index, JARS);
    // This has to be tested first, because the next branch takes zero credits alone as the mark of
    // a multiplier.
    if (jarPick->credits == 0 && jarPick->multiplier == 0) {
        // Multiplying by it would wipe out the win.
        logError("larkmoor01Pickem - the jar holds neither credits nor a multiplier, so the win stays as it is.");
    } else if (jarPick->credits == 0) {
        Audio::play("DSRevealMultiplierLarkmoor");
        updateMultiplierText(index, JARS, std::to_string(jarPick->multiplier));
        playOn(animator, JAR_REVEAL_MULTIPLIER);
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_TIME);
        // The rollup adds, so the multiplier is turned into a difference: with 400 booked and a
        // multiplier of 3 it adds 400 * (3 - 1) = 800 and counts from 400 to 1200, the same sum
        // that the line below books.
        co_yield StartCoroutine(rollUpBy(presenter->currentPayout * (jarPick->multiplier - 1), JARS));
        presenter->currentPayout *= jarPick->multiplier;
    } else {
        Audio::play("DSRevealCreditLarkmoor2");
        updateRevealText(
            index, JARS, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(jarPick->credits), true));
        playOn(animator, JAR_REVEAL_NUMBER);
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_TIME);
        co_yield StartCoroutine(rollUpBy(jarPick->credits, JARS));
        presenter->currentPayout += jarPick->credits;
    }
    co_yield RuxoWaitForSeconds(JAR_REVEAL_PAUSE);

    // The slices that were not won fill the jars still standing. If the slices outnumber the jars,
    // the extra ones show nothing but keep their sound and wait.
    for (const Shared<WheelPick>& slice : FoundWheel::slicesNotWon(*jarPick)) {
        Audio::play(REVEAL_OTHERS);
        const int other = getButtonIndex(grabNextButtonAndRemoveIt(JARS), JARS);
        if (other >= 0) {
            grayOutRevealText(other, JARS);
            grayOutEndSprite(other, JARS);
            if (slice->credits == 0) {
                updateMultiplierText(other, JARS, std::to_string(slice->multiplier));
                playOn(getAnimatorUsingIndexAndRound(other, JARS), JAR_REVEAL_MULTIPLIER);
            } else {
                updateRevealText(
                    other, JARS, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(slice->credits), true));
                playOn(getAnimatorUsingIndexAndRound(other, JARS), JAR_REVEAL_NUMBER);
            }
        }
        co_yield RuxoWaitForSeconds(UNPICKED_JAR_WAIT);
    }
    co_yield RuxoWaitForSeconds(UNPICKED_JAR_WAIT);
    presenter->gameEnded();
}

} // namespace casino
