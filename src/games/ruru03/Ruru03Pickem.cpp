/*
 * Plays the bonus round by round: cards flicker at random, the card named by the wheel pick's pay
 * table settles, its objects appear, and after the pick the result, the win and the unpicked
 * values follow. beginPrePickAnimationSequence sets a round up and opens input at its end;
 * beginPostPickSequence shows the outcome and hands back through beginPrePickSequence. Both await
 * their steps one by one, because the steps pass state on through currentStage, picksRemaining and
 * the presenter's payout. Sounds, animation states and delays come from fields that a template can
 * set.
 */
#include "games/ruru03/Ruru03Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PickGameButtonDataList.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Ruru03Pickem, PickemGameStagesUsingWheelPicks);

namespace {

/// The trail flies from the picked object at a tenth of its own size.
constexpr float TRAIL_SCALE = 0.1f;

// A missing animator is skipped, so a round or button without one still plays the rest of its
// sequence.
void playState(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

Ref<Animator> animatorOf(const Ref<SceneObject>& object)
{
    return object ? object->component<Animator>() : nullptr;
}

} // namespace

void Ruru03Pickem::describe(Description<Ruru03Pickem>& type)
{
    using R = Ruru03Pickem;
    type.field("rounds", &R::rounds)
        .field("pickemRevealCreditsAudioKey", &R::pickemRevealCreditsAudioKey)
        .field("pickemRevealExtraPicksAudioKey", &R::pickemRevealExtraPicksAudioKey)
        .field("pickemRevealExtraPicksAudioKeyDelay", &R::pickemRevealExtraPicksAudioKeyDelay)
        .field("sparkleTrailLeaveAudioKey", &R::sparkleTrailLeaveAudioKey)
        .field("sparkleTrailArriveAudioKey", &R::sparkleTrailArriveAudioKey)
        .field("bgMusicAudioKey", &R::bgMusicAudioKey)
        .field("bonusSummaryVOAudioKey", &R::bonusSummaryVOAudioKey)
        .field("revealNotChosenAudioKey", &R::revealNotChosenAudioKey)
        .field("revealNotChosenAudioKeyDelay", &R::revealNotChosenAudioKeyDelay)
        .field("bonusIntroVOAudioKey", &R::bonusIntroVOAudioKey)
        .field("selectionAudioKey", &R::selectionAudioKey)
        .field("pickemRoundSelectedAudioKey", &R::pickemRoundSelectedAudioKey)
        .field("pickemPopulateAudioKey", &R::pickemPopulateAudioKey)
        .field("populateAnimName", &R::populateAnimName)
        .field("stillGrayAnimName", &R::stillGrayAnimName)
        .field("revealCreditAnimName", &R::revealCreditAnimName)
        .field("revealCreditGrayAnimName", &R::revealCreditGrayAnimName)
        .field("revealBonusPlus1AnimName", &R::revealBonusPlus1AnimName)
        .field("revealBonusPlus1GrayAnimName", &R::revealBonusPlus1GrayAnimName)
        .field("cardDefaultAnimName", &R::cardDefaultAnimName)
        .field("cardUpAnimName", &R::cardUpAnimName)
        .field("cardActiveAnimName", &R::cardActiveAnimName)
        .field("cardDeactiveAnimName", &R::cardDeactiveAnimName)
        .field("delayBeforeRevealingRemainingPicks", &R::delayBeforeRevealingRemainingPicks)
        .field("delayBeforeInitiatingNextRound", &R::delayBeforeInitiatingNextRound)
        .field("timeBetweenRandomCard", &R::timeBetweenRandomCard)
        .field("cardActivationDelay", &R::cardActivationDelay)
        .field("sparkleTrailDelay", &R::sparkleTrailDelay)
        .field("sparkleExplosionDelay", &R::sparkleExplosionDelay)
        .field("populateItemDelay", &R::populateItemDelay)
        .field("rollupAfterCreditDelay", &R::rollupAfterCreditDelay)
        .field("pickemRoundSelectedSoundDelay", &R::pickemRoundSelectedSoundDelay)
        .field("beforeBonusSparkleTrailDelay", &R::beforeBonusSparkleTrailDelay)
        .field("numberOfCardShuffles", &R::numberOfCardShuffles);
}

// The list's order decides between several matches: with "duck" before "duckling", a name holding
// "duckling" gives the round of "duck". An empty discriminator is passed over, since every name
// contains the empty text and that round would take all spins.
int Ruru03Pickem::roundIndexOf(const List<Ruru03PickRound>& rounds, const std::string& paytableName)
{
    for (int i = 0; i < rounds.count(); ++i) {
        if (!rounds[i].discriminator.empty() && containsText(paytableName, rounds[i].discriminator))
            return i;
    }
    return -1;
}

void Ruru03Pickem::init()
{
    PickemGameStagesUsingWheelPicks::init();
    playMapped(bonusIntroVOAudioKey);
    Audio::switchMusicKeyImmediate(Audio::soundMap(bgMusicAudioKey), 2);
    generateSparkleExplosionInstances();
}

// The fields hold keys of the sound map, not clip names, so each key is looked up on each call. A
// delay of zero or less plays at once.
void Ruru03Pickem::playMapped(const std::string& key, float delay) const
{
    const std::string mapped = Audio::soundMap(key);
    if (delay > 0)
        Audio::playWithDelay(mapped, delay);
    else
        Audio::play(mapped);
}

// An index outside the list is ignored; shuffleCards relies on this when it turns down card -1 on
// its first step.
void Ruru03Pickem::playOnCard(int round, const std::string& state) const
{
    if (rounds.hasIndex(round))
        playState(rounds[round].card, state);
}

// Makes one set of explosions that all rounds reuse, as large as the largest round needs: rounds
// of 4, 6 and 5 animators give 6 clones. populatePickemObjects later moves clone i onto button i.
void Ruru03Pickem::generateSparkleExplosionInstances()
{
    if (!bonusSparkleExplosion)
        return;
    int most = 0;
    for (const PickGameButtonDataList& round : roundButtonList)
        most = std::max(most, round.animatorList.count());
    // The clones share the original's parent, so the copied local scale gives them the same size
    // on screen.
    const Ref<Transform> parent = bonusSparkleExplosion->transform()->parent();
    for (int i = 0; i < most; ++i) {
        const Ref<SceneObject> clone = instantiate(bonusSparkleExplosion, parent);
        clone->transform()->setPosition(bonusSparkleExplosion->transform()->position());
        clone->transform()->setLocalScale(bonusSparkleExplosion->transform()->localScale());
        sparkleExplosionInstances.push_back(clone);
    }
}

Routine Ruru03Pickem::beginPrePickAnimationSequence()
{
    deactivateCurrentStage();
    co_yield StartCoroutine(shuffleCards());
    co_yield StartCoroutine(activateCurrentStage());
    // Input opens only after the objects have been populated, so no pick can land on a round that
    // is still being set up.
    inputEnabled = true;
    co_yield nextFrame;
}

// currentStage still names the round just played, so this must run before activateCurrentStage
// overwrites it; otherwise the old round's objects would stay on screen.
void Ruru03Pickem::deactivateCurrentStage()
{
    for (int round = 0; round < rounds.count(); ++round)
        playOnCard(round, cardDefaultAnimName);
    if (rounds.hasIndex(currentStage) && rounds[currentStage].topLevelObject)
        rounds[currentStage].topLevelObject->setActive(false);
}

// Only for show: the draws have no effect on the round, which activateCurrentStage takes from the
// pay table's name. The last card drawn stays up until that routine turns it down. With the
// defaults, 15 steps of 0.125 seconds take 1.875 seconds.
Routine Ruru03Pickem::shuffleCards()
{
    for (int round = 0; round < rounds.count(); ++round)
        playOnCard(round, cardDeactiveAnimName);
    int lit = -1;
    // With no rounds there is nothing to draw from, so the loop is not entered.
    for (int step = 0; step < numberOfCardShuffles && !rounds.empty(); ++step) {
        // A card never lights twice running, which needs a second card to light in between.
        int drawn = Random::range(0, rounds.count());
        while (rounds.count() > 1 && drawn == lit)
            drawn = Random::range(0, rounds.count());
        playOnCard(lit, cardDeactiveAnimName);
        playMapped(selectionAudioKey);
        playOnCard(drawn, cardUpAnimName);
        lit = drawn;
        co_yield RuxoWaitForSeconds(timeBetweenRandomCard);
    }
}

Routine Ruru03Pickem::activateCurrentStage()
{
    for (int round = 0; round < rounds.count(); ++round) {
        playMapped(pickemRoundSelectedAudioKey, pickemRoundSelectedSoundDelay);
        playOnCard(round, cardDeactiveAnimName);
    }
    int chosen = roundIndexOf(rounds, wheelPick->paytableName);
    if (chosen < 0) {
        // Nothing could be picked and the bonus would never end: the spin is played on the first round.
        logError(formatText("No round of ruru03's bonus is named in \"{0}\"; it is played as the first round.",
            wheelPick->paytableName));
        chosen = 0;
    }
    // A failed match has become 0 by now, so this is true only for an empty list; currentStage
    // then keeps its value.
    if (!rounds.hasIndex(chosen))
        co_return;
    // Remembered beyond this routine: the next deactivateCurrentStage finds the object to hide by
    // it.
    currentStage = chosen;
    playOnCard(currentStage, cardDefaultAnimName);
    co_yield RuxoWaitForSeconds(timeBetweenRandomCard);
    playOnCard(currentStage, cardActiveAnimName);
    co_yield RuxoWaitForSeconds(cardActivationDelay);
    const Ruru03PickRound& round = rounds[currentStage];
    if (round.topLevelObject)
        round.topLevelObject->setActive(true);
    for (const Ref<SceneObject>& hidden : round.thingsToHideOnRoundInit) {
        if (hidden)
            hidden->setActive(false);
    }
    co_yield StartCoroutine(populatePickemObjects());
}

// Brings the objects in one at a time. The delay also passes for a missing button, so the length
// depends only on the count: 12 objects at 0.0625 seconds take 0.75 seconds.
Routine Ruru03Pickem::populatePickemObjects()
{
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        playMapped(pickemPopulateAudioKey);
        const Shared<PickGameButtonData> button = getPickGameButton(i);
        // Activated before its animation is started, as an animator on an inactive object would
        // not play.
        if (button && button->go)
            button->go->setActive(true);
        if (button)
            playState(button->animator, populateAnimName);
        if (sparkleExplosionInstances.hasIndex(i) && button && button->go) {
            const Ref<SceneObject>& sparkle = sparkleExplosionInstances[i];
            // Placed by world position, because the clone hangs under the original explosion's
            // parent and not under the button.
            sparkle->transform()->setPosition(button->go->transform()->position());
            playState(animatorOf(sparkle), "anim");
        }
        co_yield RuxoWaitForSeconds(populateItemDelay);
    }
}

// Shows the result in a fixed order: picked object, extra picks if there are some, win, unpicked
// values. The win is rolled up for an extra-pick slice too, since such a slice can carry credits.
Routine Ruru03Pickem::beginPostPickSequence()
{
    co_yield StartCoroutine(revealSinglePickemObject());
    // An extraRound below 1 marks a plain credit pick. It waits 1 second by default, while the
    // flight of an extra pick takes 0.75 + 1 + 1 = 2.75 seconds in its place.
    if (wheelPick->extraRound < 1)
        co_yield RuxoWaitForSeconds(rollupAfterCreditDelay);
    else
        co_yield StartCoroutine(flyExtraPicks());
    co_yield StartCoroutine(rollUpScore());
    co_yield RuxoWaitForSeconds(delayBeforeRevealingRemainingPicks);
    co_yield StartCoroutine(revealRemainingObjects());
    beginPrePickSequence();
}

// Opens the picked object and greys the others. The credits go to the outlined label when the
// slice also grants picks, matching the animation chosen below.
Routine Ruru03Pickem::revealSinglePickemObject()
{
    playMapped(pickemRevealCreditsAudioKey);
    if (const Shared<PickGameButtonData> picked = getPickGameButton(pickButtonIndex)) {
        const std::string credits =
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(wheelPick->credits), true);
        const bool isCredit = wheelPick->extraRound < 1;
        PickGameButtonData::setLabelText(
            isCredit ? picked->revealNumberLabel : picked->revealNumberOutlineLabel, credits);
        playState(picked->animator, isCredit ? revealCreditAnimName : revealBonusPlus1AnimName);
    }
    setRemainingObjectsToStillGrayState();
    // Nothing is awaited here; the co_return is what makes the function a routine that its caller
    // can await.
    co_return;
}

void Ruru03Pickem::setRemainingObjectsToStillGrayState()
{
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        // The picked object is left out, or the grey state would replace the reveal just started
        // on it.
        if (i != pickButtonIndex)
            playState(getAnimatorUsingIndexAndRound(i), stillGrayAnimName);
    }
}

// Adds the picks and sends the trail from the picked object to the counter. The effects are
// optional: without them the count, the sounds and the waits stay the same.
Routine Ruru03Pickem::flyExtraPicks()
{
    playMapped(pickemRevealExtraPicksAudioKey, pickemRevealExtraPicksAudioKeyDelay);
    co_yield RuxoWaitForSeconds(beforeBonusSparkleTrailDelay);
    // The count rises before the trail leaves, but the label follows on arrival: with 2 picks left
    // and 1 won, picksRemaining is 3 at once while the label is not rewritten until the trail
    // lands.
    picksRemaining += wheelPick->extraRound;

    const Shared<PickGameButtonData> picked = getPickGameButton(pickButtonIndex);
    if (bonusSparkleTrail && picked && picked->go) {
        const Ref<Transform> trail = bonusSparkleTrail->transform();
        // Reparented first, so that the position and the local scale set next hold relative to the
        // picked object.
        trail->setParent(picked->go->transform());
        trail->setPosition(picked->go->transform()->position());
        trail->setLocalScale(Vec3{TRAIL_SCALE, TRAIL_SCALE, TRAIL_SCALE});
        playState(animatorOf(bonusSparkleTrail), "intro");
        if (pickCountLabel)
            Tween::moveTo(bonusSparkleTrail, pickCountLabel->transform()->position(), {.time = sparkleTrailDelay});
    }
    playMapped(sparkleTrailLeaveAudioKey);
    co_yield RuxoWaitForSeconds(sparkleTrailDelay);

    playMapped(sparkleTrailArriveAudioKey);
    playState(animatorOf(bonusSparkleTrail), "default");
    if (bonusSparkleExplosion && pickCountLabel) {
        // The original explosion is used at the counter; its clones serve the buttons.
        bonusSparkleExplosion->transform()->setPosition(pickCountLabel->transform()->position());
        playState(animatorOf(bonusSparkleExplosion), "anim");
    }
    PickGameButtonData::setLabelText(pickCountLabel, CommonText::formatNumber(picksRemaining));
    co_yield RuxoWaitForSeconds(sparkleExplosionDelay);
}

// Counts the win box up from the old total to the new one: with a payout of 500 and a win of 200
// it runs from 500 to 700, each end passed through paidFor.
Routine Ruru03Pickem::rollUpScore()
{
    if (winBox)
        playState(winBox->component<Animator>(), winboxAnimationName);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout),
        BonusGamePresenter::paidFor(presenter->currentPayout + amountWonThisRound), winAmountLabel));
    // Added after the rollup, which takes both ends from the old total; added before it, the
    // example would count from 700 to 900.
    presenter->currentPayout += amountWonThisRound;
}

// Deals the unchosen values to the unpicked objects in order. With object 1 of 4 picked and three
// values, objects 0, 2 and 3 show values 0, 1 and 2. Should the values run out, the objects left
// over stay grey and cost no wait.
Routine Ruru03Pickem::revealRemainingObjects()
{
    // Clears a skip made in an earlier round, which would otherwise rush this one too.
    revealWait->reset();
    // The list is a local of the routine, so the reference `slice` stays valid across the waits.
    const List<Shared<WheelPick>> others = wheelPick->otherWins();
    int next = 0;
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        if (i == pickButtonIndex || !others.hasIndex(next))
            continue;
        // The value is used up even when the button is missing, so the later objects keep their
        // values.
        const WheelPick& slice = *others[next++];
        const Shared<PickGameButtonData> button = getPickGameButton(i);
        if (button) {
            const std::string credits =
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(slice.credits), true);
            const bool isCredit = slice.extraRound < 1;
            PickGameButtonData::setLabelText(
                isCredit ? button->revealGrayNumberLabel : button->revealGrayNumberOutlineLabel, credits);
            playState(button->animator, isCredit ? revealCreditGrayAnimName : revealBonusPlus1GrayAnimName);
        }
        // Silent while skipping, or the sounds of the hurried reveals would pile up.
        if (!revealWait->isSkipping)
            playMapped(revealNotChosenAudioKey, revealNotChosenAudioKeyDelay);
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
    co_yield RuxoWaitForSeconds(delayBeforeInitiatingNextRound);
}

// The summary voice is started before the base class's ending, which runs last.
void Ruru03Pickem::endGame()
{
    Audio::switchMusicKeyImmediate("", 2);
    playMapped(bonusSummaryVOAudioKey);
    PickemGameStagesUsingWheelPicks::endGame();
}

} // namespace casino
