/*
 * Runs a pick bonus of three stages: two of cards, then a single choice between two goblets. Each
 * pick takes an entry from currentRoundPick, which has to be loaded again with roundOf whenever
 * the stage changes. A card's entry adds credits, moves the game on or counts towards the limit of
 * vizziniCount that ends it. The winnings gather in the presenter's currentPayout, while
 * animateScore is given the totals to roll between. inputEnabled is off from a pick until its
 * sequence allows another, and stays off once the game is ending.
 */
#include "games/pb01/pb01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(pb01Pickem, RoundBasedPickem);

namespace {

constexpr const char* ADVANCE_MARK = "dread_pirate_roberts";
constexpr const char* VIZZINI_MARK = "vizzini";
constexpr const char* ADVANCE_MARK_GRAY = "dread_pirate_roberts_gray";
constexpr const char* VIZZINI_MARK_GRAY = "vizzini_gray";
constexpr const char* STAGE_2_MUSIC = "BonusBgZuveriV2";
constexpr const char* STAGE_3_MUSIC = "BonusBgZuveriV3";
constexpr const char* STAGE_2_VO = "BoulderPickVO";
constexpr const char* STAGE_3_VO = "VZSoDownToYouDownToMe";
constexpr const char* STAGE_3_SECOND_VO = "VZLogic";
constexpr const char* GOBLET_CREDIT_SFX = "GobletRevealCredit";
constexpr const char* GOBLET_MULTIPLIER_SFX = "GobletRevealMultiplier";
constexpr const char* POISON_REVEAL = "poison_reveal";
constexpr const char* BUTTERCUP_REVEAL = "buttercup_reveal";
constexpr const char* POISON_REVEAL_GRAY = "poison_reveal_gray";
constexpr const char* BUTTERCUP_REVEAL_GRAY = "buttercup_reveal_gray";
constexpr int VIZZINI_LIMIT = 3;
constexpr float INTRO_VO_DELAY = 0.7f;
constexpr float VIZZINI_VO_DELAY = 1;
constexpr float LAST_VIZZINI_VO_DELAY = 1.4f;
constexpr float ADVANCE_VO_DELAY = 0.7f;
constexpr float CARD_REVEAL_WAIT = 0.5f;
constexpr float STAGE_2_VO_DELAY = 1;
constexpr float STAGE_3_VO_GAP = 3.5f;
constexpr float GOBLET_CREDIT_WAIT = 1.5f;
constexpr float GOBLET_MULTIPLIER_WAIT = 3;
constexpr float GOBLET_AFTER_ROLLUP_WAIT = 2;
constexpr float GOBLET_END_WAIT = 2;
constexpr float SUMMARY_VO_DELAY = 2;
constexpr float MUSIC_FADE_OUT = 2;

// Looks below the pick's own object, or below its button when it has none.
Ref<SceneObject> markOf(const Shared<PickGameButtonData>& pick, const char* name)
{
    return CommonSceneObject::findChild(pick->go ? pick->go : pick->button, name, true);
}

} // namespace

void pb01Pickem::describe(Description<pb01Pickem>& type)
{
    type.field("vizziniButtonParent", &pb01Pickem::vizziniButtonParent)
        .field("vezziniAnimators", &pb01Pickem::vezziniAnimators)
        .field("sparkleBoxes", &pb01Pickem::sparkleBoxes)
        .field("gobletRevealObjLeft", &pb01Pickem::gobletRevealObjLeft)
        .field("gobletRevealObjRight", &pb01Pickem::gobletRevealObjRight)
        .field("grayedOutStyle", &pb01Pickem::grayedOutStyle);
}

void pb01Pickem::init()
{
    PickingGame::init();
    showChallengeWings(1);
    Audio::playWithDelay(INTRO_VO, INTRO_VO_DELAY);
    // Holds the first stage's entries; cardSelected replaces them each time it moves to a new
    // stage.
    currentRoundPick = roundOf(currentStage);
}

Routine pb01Pickem::pickMeAnimCallback()
{
    // currentStage counts from 0, so 2 is the goblets. The two card stages share their animations
    // and differ only in the sound.
    if (currentStage > 1) {
        co_yield StartCoroutine(
            pickMeStep(GOBLET_PICKME_ANIM, GOBLET_PICKME_STATIC, PICKME_GOBLET_SFX, PICKME_DELAY_2, 0, 0));
    } else {
        co_yield StartCoroutine(pickMeStep(CARD_PICKME_ANIM, CARD_PICKME_STATIC,
            currentStage == 0 ? PICKME_SWORD_SFX : PICKME_BOULDER_SFX, PICKME_DELAY_1, 0, 0));
    }
}

Routine pb01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // Turned off before the stage's routine starts, so that no second pick can come in while the
    // first is being shown.
    inputEnabled = false;
    switch (currentStage) {
    case 0:
        Audio::play(PICK_SWORD_SFX);
        // Not waited for: this routine ends a frame later while the stage's routine goes on, so
        // its end does not mean that the pick has been dealt with.
        StartCoroutine(stage1ButtonSelectedCoroutine(button));
        break;
    case 1:
        Audio::play(PICK_BOUDLER_SFX);
        StartCoroutine(stage2ButtonSelectedCoroutine(button));
        break;
    case 2:
        Audio::play(PICK_GOBLET_SFX);
        StartCoroutine(stage3ButtonSelectedCoroutine(button));
        break;
    default:
        break;
    }
    co_yield nextFrame;
}

Routine pb01Pickem::stage1ButtonSelectedCoroutine(Ref<SceneObject> button)
{
    co_yield StartCoroutine(cardSelected(button));
}

Routine pb01Pickem::stage2ButtonSelectedCoroutine(Ref<SceneObject> button)
{
    co_yield StartCoroutine(cardSelected(button));
}

Routine pb01Pickem::cardSelected(Ref<SceneObject> button)
{
    const RoundPick picked = takeRoundPick(button, currentRoundPick, "The stage has no entry for the card.");
    if (!picked) {
        // Nothing lies behind this card: show what the stage held and end with what was won.
        co_yield StartCoroutine(endStage(true));
        co_return;
    }
    const auto& [pick, entry] = picked;
    const Ref<SceneObject> advanceMark = markOf(pick, ADVANCE_MARK);
    const Ref<SceneObject> vizziniMark = markOf(pick, VIZZINI_MARK);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Added before anything is shown, so the roll-ups below start from the payout less this entry.
    // With 500 won and an entry of 200 the payout is 700 at once and the score rolls from 500 to
    // 700.
    presenter->currentPayout += entry->credits;
    // Kept from before the waits, so that the sounds and the next step go by the stage in which
    // the card was picked.
    const int stage = currentStage;

    // Tested ahead of canAdvance here and after the wait, so an entry with both flags counts as a
    // game over in both places.
    if (entry->isGameOver) {
        setActive(advanceMark, false);
        setActive(vizziniMark, true);
        play(pick->animator, CARD_REVEAL_ANIM);
        // The count goes up only after the reveal, hence the + 1: the first such card plays the
        // sound ending in 1.
        Audio::play(REVEAL_VIZZINI_SFX + std::to_string(vizziniCount + 1));
        // With a limit of 3, counts 0 and 1 get the usual line and count 2, the card that ends the
        // game, gets the last one.
        if (vizziniCount < VIZZINI_LIMIT - 1)
            Audio::playWithDelay(REVEAL_VIZZINI_VO, VIZZINI_VO_DELAY);
        else
            Audio::playWithDelay(LAST_VIZZINI_VO, LAST_VIZZINI_VO_DELAY);
    } else if (entry->canAdvance) {
        setActive(advanceMark, true);
        setActive(vizziniMark, false);
        play(pick->animator, CARD_REVEAL_ANIM);
        Audio::play(stage == 0 ? "SwordRevealButtercup" : "BoulderRevealButtercup");
        Audio::playWithDelay(
            stage == 0 ? "WSPleaseUnderstandHighestRespec" : "WSInMeantimeDreamOfLargeWomen", ADVANCE_VO_DELAY);
    } else {
        Audio::play(REVEAL_CREDIT_SFX);
        // Both marks are hidden so that the card shows nothing but its credits.
        setActive(advanceMark, false);
        setActive(vizziniMark, false);
        play(pick->animator, CARD_REVEAL_ANIM);
        setText(pick->revealNumberLabel, creditText(entry->credits));
        setActive(pick->revealNumberLabel, true);
    }
    co_yield RuxoWaitForSeconds(CARD_REVEAL_WAIT);

    if (entry->isGameOver) {
        // A card of this kind may carry credits as well; with none the score rolls from the total
        // to the same total.
        co_yield StartCoroutine(animateScore(presenter->currentPayout - entry->credits, presenter->currentPayout));
        // Uses the count before it is raised, so the first card lights the marker at index 0.
        play(at(vezziniAnimators, vizziniCount), VIZZINI_ON_ANIM);
        Audio::play(VIZZINI_MARKER_SFX);
        ++vizziniCount;
        if (vizziniCount >= VIZZINI_LIMIT)
            co_yield StartCoroutine(endStage(true));
        else
            inputEnabled = true;
    } else if (entry->canAdvance) {
        co_yield StartCoroutine(animateScore(presenter->currentPayout - entry->credits, presenter->currentPayout));
        // Has to finish before the stage moves on, because it reveals the rest of the round still
        // held in currentRoundPick.
        co_yield StartCoroutine(endStage(false));
        if (stage == 0) {
            Audio::switchMusicKeyImmediate(STAGE_2_MUSIC, MUSIC_FADE_OUT);
            Audio::playWithDelay(STAGE_2_VO, STAGE_2_VO_DELAY);
            continueToNextStage(false);
            showChallengeWings(2);
            // Read after continueToNextStage, since currentStage must already name the new stage;
            // any earlier, the old round would be loaded again.
            currentRoundPick = roundOf(currentStage);
            inputEnabled = true;
        } else {
            Audio::switchMusicKeyImmediate(STAGE_3_MUSIC, MUSIC_FADE_OUT);
            continueToNextStage(false);
            showChallengeWings(3);
            setActive(vizziniButtonParent, false);
            currentRoundPick = roundOf(currentStage);
            // Input is left off here, unlike on the way to the second stage: this sequence turns
            // it on when its second line starts.
            StartCoroutine(beginStage3Sequence());
        }
    } else {
        setActive(sparkleBoxes, true);
        co_yield StartCoroutine(animateScore(presenter->currentPayout - entry->credits, presenter->currentPayout));
        setActive(sparkleBoxes, false);
        // A credit card leaves the stage as it is, and the player picks again from the same round.
        inputEnabled = true;
    }
    co_yield nextFrame;
}

// Reveals what is left of the round, with revealWaitTime between the cards. Only when endGame is
// set does it also close the bonus; otherwise the caller goes on to the next stage.
Routine pb01Pickem::endStage(bool endGame)
{
    co_yield StartCoroutine(revealRoundEnd(currentRoundPick, {.between = revealWaitTime}));
    if (endGame) {
        // Only the line is delayed: the game is ended right away, and the voice follows 2 seconds
        // later.
        Audio::playWithDelay(SUMMARY_VO, SUMMARY_VO_DELAY);
        BonusGamePresenter::instance()->gameEnded();
    }
}

// Shows one entry that was not picked on the next card still closed, using the gray marks or a
// grayed number. When no card is left to turn, the entry is dropped.
void pb01Pickem::revealIcon(const Shared<BasePick>& revealPick)
{
    const Shared<PickGameButtonData> pick = nextObjectToReveal(REVEAL_OTHERS_SFX);
    if (!pick)
        return;
    // The coloured marks lie under the same card as the gray ones, so they are switched off
    // whatever the entry is.
    setActive(markOf(pick, ADVANCE_MARK), false);
    setActive(markOf(pick, VIZZINI_MARK), false);
    const Ref<SceneObject> advanceGray = markOf(pick, ADVANCE_MARK_GRAY);
    const Ref<SceneObject> vizziniGray = markOf(pick, VIZZINI_MARK_GRAY);
    if (revealPick->isGameOver) {
        setActive(advanceGray, false);
        setActive(vizziniGray, true);
    } else if (revealPick->canAdvance) {
        setActive(advanceGray, true);
        setActive(vizziniGray, false);
    } else {
        // The number has no gray twin as the marks have, so its own label is restyled before it
        // appears.
        UILabelStyler::restyle(pick->revealNumberLabel, grayedOutStyle);
        setActive(advanceGray, false);
        setActive(vizziniGray, false);
        setText(pick->revealNumberLabel, creditText(revealPick->credits));
        setActive(pick->revealNumberLabel, true);
    }
    play(pick->animator, CARD_REVEAL_ANIM);
}

Routine pb01Pickem::beginStage3Sequence()
{
    Audio::play(STAGE_3_VO);
    // Picks stay blocked for these 3.5 seconds, so that the second line is not cut across by a
    // goblet's sounds.
    co_yield RuxoWaitForSeconds(STAGE_3_VO_GAP);
    Audio::play(STAGE_3_SECOND_VO);
    inputEnabled = true;
}

Routine pb01Pickem::stage3ButtonSelectedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    // Index 0 is the left goblet; any other value is treated as the right one.
    const int index = getButtonIndex(button);
    const RoundPick picked = takeRoundPick(button, currentRoundPick, "The goblets have no entry for the pick.");
    if (!picked) {
        co_yield StartCoroutine(endStage(true));
        co_return;
    }
    const auto& [pick, entry] = picked;
    // The goblets take one pick: the other is only shown from now on, and a tap on it is no pick to wait for.
    const int otherIndex = index == 0 ? 1 : 0;
    const Shared<PickGameButtonData> other = getPickGameButton(otherIndex);
    // The goblet's data is kept in other, because its labels are still filled in below.
    if (other)
        removeButtonFromSelectableList(other->button);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const Ref<Animator> display = index == 0 ? gobletRevealObjLeft : gobletRevealObjRight;
    setActive(display, true);
    // The credits tell the two kinds of goblet apart: anything but 0 is a credit prize, and 0
    // means that the multiplier counts.
    if (entry->credits != 0) {
        Audio::play(GOBLET_CREDIT_SFX);
        setText(pick->revealNumberLabel, creditText(entry->credits));
        play(display, POISON_REVEAL);
        co_yield RuxoWaitForSeconds(GOBLET_CREDIT_WAIT);
        setActive(sparkleBoxes, true);
        co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + entry->credits));
        setActive(sparkleBoxes, false);
        co_yield RuxoWaitForSeconds(GOBLET_AFTER_ROLLUP_WAIT);
        // Unlike a card's credits, these are added after the roll-up, which was given the sum
        // itself. Adding them earlier would make the score roll past the real total.
        presenter->currentPayout += entry->credits;
    } else {
        Audio::play(GOBLET_MULTIPLIER_SFX);
        setText(pick->multiplierLabel, multiplierText(entry->multiplier));
        play(display, BUTTERCUP_REVEAL);
        co_yield RuxoWaitForSeconds(GOBLET_MULTIPLIER_WAIT);
        setActive(sparkleBoxes, true);
        // A payout of 1200 with a multiplier of 3 rolls from 1200 to 3600. The int64_t factor has
        // the product worked out in 64 bits, so that a large payout does not overflow a narrower
        // type.
        co_yield StartCoroutine(
            animateScore(presenter->currentPayout, presenter->currentPayout * int64_t{entry->multiplier}));
        setActive(sparkleBoxes, false);
        co_yield RuxoWaitForSeconds(GOBLET_AFTER_ROLLUP_WAIT);
        presenter->currentPayout *= int64_t{entry->multiplier};
    }

    // The goblet that was not picked shows what it held.
    if (const Shared<BasePick> reveal = currentRoundPick->getNextReveal()) {
        const Ref<Animator> otherDisplay = otherIndex == 0 ? gobletRevealObjLeft : gobletRevealObjRight;
        setActive(otherDisplay, true);
        // Told apart by credits as for the picked goblet, but with the gray animations. Without
        // button data for the other goblet only its text is left out; the animation still plays.
        if (reveal->credits == 0) {
            if (other)
                setText(other->multiplierLabel, multiplierText(reveal->multiplier));
            play(otherDisplay, BUTTERCUP_REVEAL_GRAY);
        } else {
            if (other)
                setText(other->revealNumberLabel, creditText(reveal->credits));
            play(otherDisplay, POISON_REVEAL_GRAY);
        }
    }
    co_yield RuxoWaitForSeconds(GOBLET_END_WAIT);
    // The other goblet has already been shown, so this stage closes the bonus itself instead of
    // through endStage, and the line plays without a delay.
    Audio::play(SUMMARY_VO);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
