/*
 * Plays a pick bonus round by round, with the winnings kept in the presenter's currentPayout.
 * takeRoundPick loads the outcome entry for currentStage, showAnimalRound brings the round in and
 * opens input, and pickemButtonPressedCoroutine settles the pick from that entry, not from which
 * object was pressed. endStage then has the other objects shown through finishRevealingPick, and
 * either ends the bonus or sets up the next round and takes its entry. currentRoundPick must stay
 * the played round's entry until those reveals are done, and input stays closed from a press until
 * the next round is ready.
 */
#include "games/duckdyn02/DuckDyn02Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/animation/UISpriteAnimator.h"

namespace casino {

REGISTER_COMPONENT(DuckDyn02Pickem, PickingGame<WheelOutcome>);

namespace {

constexpr Vec3 ICON_OFFSET{0, 85, 0};
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
/// Seconds before a boat idle or boil loop is let go.
constexpr float LOOP_FADE = 0.3f;

// The stored multiplier is one less than the factor applied, so 2 is shown as 3X, which is also
// what revealValue multiplies by.
std::string multiplierText(int multiplier)
{
    return Localize::text("{0}X", CommonText::formatNumber(multiplier + 1));
}

void setText(const Ref<Label>& label, const std::string& text)
{
    PickGameButtonData::setLabelText(label, text);
}

void showLabel(const Ref<Label>& label, bool shown)
{
    if (label)
        label->sceneObject()->setActive(shown);
}

} // namespace

void DuckDyn02Pickem::describe(Description<DuckDyn02Pickem>& type)
{
    type.field("intialStagesBGSet", &DuckDyn02Pickem::intialStagesBGSet)
        .field("finalWinAmountText", &DuckDyn02Pickem::finalWinAmountText)
        .field("boatBackgroundAnimation", &DuckDyn02Pickem::boatBackgroundAnimation)
        .field("animalRoundNumberText", &DuckDyn02Pickem::animalRoundNumberText)
        .field("animalRoundNumberShadow", &DuckDyn02Pickem::animalRoundNumberShadow)
        .field("animalInstructionText", &DuckDyn02Pickem::animalInstructionText)
        .field("animalInstructionShadow", &DuckDyn02Pickem::animalInstructionShadow)
        .field("revealTemplate", &DuckDyn02Pickem::revealTemplate)
        .field("gatorIconTemplate", &DuckDyn02Pickem::gatorIconTemplate)
        .field("uncleTovoIconTemplate", &DuckDyn02Pickem::uncleTovoIconTemplate)
        .field("revealAllTemplate", &DuckDyn02Pickem::revealAllTemplate)
        .field("potSplashAnim", &DuckDyn02Pickem::potSplashAnim)
        .field("rollupFireAnim", &DuckDyn02Pickem::rollupFireAnim)
        .field("FINISH_REVEAL_DUR", &DuckDyn02Pickem::FINISH_REVEAL_DUR)
        .field("INTRO_VO_SOUNDS", &DuckDyn02Pickem::INTRO_VO_SOUNDS);
}

// With credits of 100, 200 and 300, index 2 gives own 300, others 300 and most 200, so it is the
// collect-all; index 1 gives others 400 and is not. Where no credits are negative, equal sums
// already mean that none of the others is larger.
bool DuckDyn02Pickem::isCollectAll(const WheelPick& pick, int index)
{
    if (!pick.wins.hasIndex(index))
        return false;
    const int64_t own = pick.wins[index]->credits;
    int64_t others = 0;
    int64_t most = 0;
    for (int i = 0; i < pick.wins.count(); ++i) {
        if (i == index)
            continue;
        others += pick.wins[i]->credits;
        most = std::max(most, pick.wins[i]->credits);
    }
    return most <= own && others == own;
}

void DuckDyn02Pickem::init()
{
    PickingGame::init();
    // The last stage object is the pot round, so five stages give 4. This has to be set before
    // isPotRound is asked, as that compares currentStage with it.
    lastStageNumber = stageObjects.count() - 1;
    takeRoundPick();
    StartCoroutine(showAnimalRound(currentStage));
}

void DuckDyn02Pickem::takeRoundPick()
{
    // An outcome shorter than the rounds played ends the bonus at the next pick rather than failing there.
    currentRoundPick = outcome && outcome->entries && outcome->entries->hasIndex(currentStage)
        ? (*outcome->entries)[currentStage]
        : nullptr;
    if (!currentRoundPick)
        logError(formatText("duckdyn02's challenge has no entry for round {0}.", currentStage + 1));
}

// round counts from zero while the texts count from one: round 0 reads duckdyn02_challenge_round1
// and shows the number 1. The labels and the stage stay hidden while the boat moves, and input
// opens only afterwards, so that the objects are in view before they can be picked.
Routine DuckDyn02Pickem::showAnimalRound(int round)
{
    const std::string instruction = Localize::text("duckdyn02_challenge_round" + std::to_string(round + 1));
    const std::string number = Localize::text("round_{0}", CommonText::formatNumber(round + 1));
    setText(animalInstructionText, instruction);
    setText(animalInstructionShadow, instruction);
    setText(animalRoundNumberText, number);
    setText(animalRoundNumberShadow, number);
    const List<Ref<Label>> labels{
        animalInstructionText, animalInstructionShadow, animalRoundNumberText, animalRoundNumberShadow};
    for (const Ref<Label>& label : labels)
        showLabel(label, false);
    const Ref<SceneObject> stage = stageObjects.hasIndex(round) ? stageObjects[round] : nullptr;
    if (stage)
        stage->setActive(false);

    co_yield StartCoroutine(playBoatMoveTransition());

    for (const Ref<Label>& label : labels)
        showLabel(label, true);
    if (stage)
        stage->setActive(true);
    inputEnabled = true;
    // The list is indexed by round and may be shorter than the number of rounds, in which case
    // nothing is spoken.
    if (INTRO_VO_SOUNDS.hasIndex(round))
        Audio::play(INTRO_VO_SOUNDS[round]);
}

// Starts the clips under the boat background together and returns when the last of them has
// stopped.
Routine DuckDyn02Pickem::playBoatMoveTransition()
{
    List<Ref<ClipPlayer>> rides;
    if (boatBackgroundAnimation)
        rides = boatBackgroundAnimation->componentsInChildren<ClipPlayer>();
    // The idle loop starts with the first ride and its handle is kept, so later rides do not lay a
    // second loop over it.
    if (!boatIdleSound)
        boatIdleSound = Audio::play(BOAT_IDLE_SOUND);
    Audio::play(BOAT_MOVE_SOUND);
    for (const Ref<ClipPlayer>& ride : rides)
        ride->play();
    // The ride is over on the first frame on which none of its clips still plays.
    while (true) {
        // Yielding before the test means that even with no clips the ride lasts one frame. The
        // references are tested for null because a clip can go away while the routine is
        // suspended.
        co_yield nextFrame;
        bool playing = false;
        for (const Ref<ClipPlayer>& ride : rides)
            playing = playing || (ride && ride->isPlaying());
        if (!playing)
            break;
    }
}

// Prepares the pot round in place of showAnimalRound, which opens input in the other rounds but is
// not run for this one, so input is opened here.
void DuckDyn02Pickem::setupMissTamsenRoundAudio()
{
    if (boatIdleSound)
        Audio::stopSound(boatIdleSound, LOOP_FADE);
    if (INTRO_VO_SOUNDS.hasIndex(lastStageNumber))
        Audio::play(INTRO_VO_SOUNDS[lastStageNumber]);
    boilSound = Audio::play(POT_BOIL_LOOP_SOUND);
    Audio::switchMusicKeyImmediate(BONUS_ROUND_BG_MUSIC, 0);
    inputEnabled = true;
}

// Plays the fly-over once and then leaves the loop playing. The reference is tested again after
// the yields because the object can be destroyed while the routine is suspended.
Routine DuckDyn02Pickem::playRollupFireAnim()
{
    if (!rollupFireAnim)
        co_return;
    rollupFireAnim->sceneObject()->setActive(true);
    rollupFireAnim->play(FIRE_ROLL_UP_FLY_OVER_ANIM);
    while (rollupFireAnim && rollupFireAnim->isPlaying(FIRE_ROLL_UP_FLY_OVER_ANIM))
        co_yield nextFrame;
    if (rollupFireAnim)
        rollupFireAnim->play(FIRE_ROLL_UP_LOOP_ANIM);
}

Routine DuckDyn02Pickem::rollUp(int64_t from, int64_t to)
{
    co_yield StartCoroutine(animateScore(from, to));
}

// Settles one pick by the first case that fits: collect-all, pot round, plain value, gator. The
// pot has to be tested before canContinue, or a last-round entry that cannot continue would be
// played as the gator.
Routine DuckDyn02Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    // Set before endStage runs, because finishRevealingPick uses it to leave out the picked object
    // and to swap entries.
    realPickIndex = getButtonIndex(button);
    const Shared<PickGameButtonData> pick = getPickGameButton(realPickIndex);
    const Ref<SceneObject> slot = pick ? pick->go : button;
    co_yield nextFrame;

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const Shared<WheelPick> round = currentRoundPick;
    // Without an entry nothing is paid, and the bonus ends with what has been won so far.
    if (!round) {
        co_yield StartCoroutine(endStage(true));
        co_return;
    }
    // The canContinue test keeps a gator whose credits happen to equal the others' sum out of this
    // case. The pot round is let through regardless, since it ends the bonus whatever canContinue
    // says.
    const bool collectsAll = (round->canContinue || isPotRound()) && isCollectAll(*round, round->winIndex);
    if (collectsAll) {
        if (pick && pick->button)
            pick->button->setActive(false);
        const Ref<SceneObject> effect = addEffect(revealAllTemplate, slot, true);
        // The wait is split in two so that the icon appears halfway, after 0.4 of 0.8 seconds,
        // while the effect is still showing.
        co_yield RuxoWaitForSeconds(ALL_REVEAL_ANIM_HALF_LENGTH);
        Audio::play(REVEAL_WIN_ALL_SOUND);
        addIcon(uncleTovoIconTemplate, slot, false);
        co_yield RuxoWaitForSeconds(ALL_REVEAL_ANIM_HALF_LENGTH);
        if (effect)
            effect->setActive(false);
        // The old total is kept because the payout is raised before the roll-up: 400 with 600
        // credits won rolls from 400 to 1000.
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += round->credits;
        co_yield StartCoroutine(rollUp(before, presenter->currentPayout));
    } else if (isPotRound()) {
        // Waited for, so the splash is over before the value is shown.
        co_yield StartCoroutine(putCritterInPot(pick));
        co_yield StartCoroutine(revealValue(slot, pick));
    } else if (round->canContinue) {
        co_yield StartCoroutine(revealValue(slot, pick));
    } else {
        // The gator: the bonus ends after this round's reveal.
        if (pick && pick->animator)
            pick->animator->play(TYPE_1_REVEAL_END);
        const Ref<SceneObject> effect = addEffect(revealTemplate, slot, true);
        co_yield RuxoWaitForSeconds(SINGLE_REVEAL_ANIM_HALF_LENGTH);
        addIcon(gatorIconTemplate, slot, false);
        Audio::play(LOSE_SFX);
        co_yield RuxoWaitForSeconds(SINGLE_REVEAL_ANIM_HALF_LENGTH);
        if (effect)
            effect->setActive(false);
        // A gator entry can still carry credits. They have to be in currentPayout before
        // endStage(true) calls gameEnded.
        if (round->credits != 0) {
            co_yield StartCoroutine(rollUp(presenter->currentPayout, presenter->currentPayout + round->credits));
            presenter->currentPayout += round->credits;
        }
        Audio::play(LOSE_VO);
        co_yield StartCoroutine(endStage(true));
        co_yield RuxoWaitForSeconds(PRE_REVEAL_WAIT);
        co_return;
    }
    // After a pick other than the gator, the bonus ends only if this was the pot round. The
    // argument is worked out before endStage can move to the next stage.
    co_yield StartCoroutine(endStage(isPotRound()));
    co_yield RuxoWaitForSeconds(PRE_REVEAL_WAIT);
}

Routine DuckDyn02Pickem::putCritterInPot(Shared<PickGameButtonData> pick)
{
    Audio::play(REVEAL_INGREDIENT_SOUND);
    const Ref<SceneObject> critter = pick && pick->imageReveal ? pick->imageReveal->sceneObject() : nullptr;
    if (critter) {
        const TweenOptions linear{.time = PUT_CRITTER_IN_POT_DURATION, .ease = Ease::Linear, .local = true};
        // The target is a world position, so this tween leaves out the local flag that the turn
        // and the shrink use. All three run together for 0.75 seconds, and the wait below matches
        // them. Without a splash the critter still turns and shrinks, but in place.
        if (potSplashAnim)
            Tween::moveTo(critter, potSplashAnim->transform()->position(), {.time = PUT_CRITTER_IN_POT_DURATION});
        Tween::rotateTo(critter, Vec3{0, 0, 90}, linear);
        Tween::scaleTo(critter, critter->transform()->localScale() / 3.0f, linear);
        co_yield RuxoWaitForSeconds(PUT_CRITTER_IN_POT_DURATION);
        critter->setActive(false);
    }
    Audio::play(REVEAL_INGRED_SPLASH_SOUND);
    // Not waited for: the fire goes on into its loop while the splash plays and the value is
    // revealed.
    StartCoroutine(playRollupFireAnim());
    if (potSplashAnim)
        co_yield StartCoroutine(potSplashAnim->play());
}

// Pays and shows either a multiplier or a credit value. It reads currentRoundPick without a null
// test, so the caller must have made that test, as pickemButtonPressedCoroutine does.
Routine DuckDyn02Pickem::revealValue(Ref<SceneObject> slot, Shared<PickGameButtonData> pick)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const Shared<WheelPick> round = currentRoundPick;
    // Made switched off: it shows only after the roll-up and a further 0.7 seconds, and then for
    // another 0.7.
    const Ref<SceneObject> effect = addEffect(revealTemplate, slot, false);
    const Ref<Animator> animator = pick ? pick->animator : nullptr;
    if (round->multiplier != 0) {
        Audio::play(REVEAL_SFX);
        const int64_t factor = round->multiplier + 1;
        if (pick) {
            setText(pick->revealNumberLabel, multiplierText(round->multiplier));
            setText(pick->revealNumberOutlineLabel, multiplierText(round->multiplier));
        }
        if (animator)
            animator->play(TYPE_1_REVEAL_NUMBER);
        // The payout is multiplied first, and dividing by the same factor gives back the exact
        // starting figure. 500 with multiplier 2 becomes 1500 and rolls up from 1500 / 3 = 500.
        presenter->currentPayout *= factor;
        co_yield StartCoroutine(rollUp(presenter->currentPayout / factor, presenter->currentPayout));
    } else {
        Audio::play(REVEAL_CREDITS_SOUND);
        // The text goes through paidFor, while the payout below adds the entry's credits as they
        // are.
        const std::string credits = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(round->credits), true);
        if (pick) {
            setText(pick->revealNumberLabel, credits);
            setText(pick->revealNumberOutlineLabel, credits);
        }
        if (animator)
            animator->play(TYPE_1_REVEAL_NUMBER);
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += round->credits;
        co_yield StartCoroutine(rollUp(before, presenter->currentPayout));
    }
    co_yield RuxoWaitForSeconds(SINGLE_REVEAL_ANIM_HALF_LENGTH);
    if (effect)
        effect->setActive(true);
    co_yield RuxoWaitForSeconds(SINGLE_REVEAL_ANIM_HALF_LENGTH);
    if (effect)
        effect->setActive(false);
}

// Shows the round's other objects, then closes the bonus or moves on. The waits are shared by both
// outcomes, so the player sees the other picks for two seconds either way.
Routine DuckDyn02Pickem::endStage(bool endGame)
{
    co_yield RuxoWaitForSeconds(TIME_BEFORE_NEXT_STAGE);
    grayoutAnimName.clear();
    co_yield StartCoroutine(finishRevealingPicks(FINISH_REVEAL_DUR));
    co_yield RuxoWaitForSeconds(POST_REVEAL_WAIT_LONG);
    // Either loop may be playing, as the bonus can end in an animal round with the boat idling or
    // at the pot with the boil going.
    if (endGame) {
        Audio::stopMusic(2);
        if (boilSound)
            Audio::stopSound(boilSound, LOOP_FADE);
        if (boatIdleSound)
            Audio::stopSound(boatIdleSound, LOOP_FADE);
        Audio::switchMusicKey("", -1);
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    if (currentStage < lastStageNumber)
        continueToNextStage(false);
    // currentStage is read again after continueToNextStage. With five stages, a value of 4 here
    // means that the pot comes next, and the boat ride is left out.
    if (currentStage < lastStageNumber)
        StartCoroutine(showAnimalRound(currentStage));
    else
        setupMissTamsenRoundAudio();
    if (isPotRound()) {
        if (intialStagesBGSet)
            intialStagesBGSet->setActive(false);
        // The final label takes over as the win amount and is filled at once, so it shows the
        // total so far before the last pick adds to it.
        currentWinAmountText = finalWinAmountText;
        setText(finalWinAmountText,
            CreditsEconomy::convertCredits(
                BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout), true));
    }
    // Taken last, because the reveals above needed the played round's entry. Nothing yields
    // between opening input for the pot and this line, so a pick cannot run on the old entry.
    takeRoundPick();
}

// Shows what an object that was not picked would have given. With winIndex 0 and object 3 pressed,
// object 3 has already shown entry 0, so object 0 now shows entry 3, while objects 1 and 2 show
// their own. Each entry is thus seen once.
void DuckDyn02Pickem::finishRevealingPick(const Shared<PickGameButtonData>& pick)
{
    const int index = getButtonIndex(pick->button);
    if (index == realPickIndex || !currentRoundPick)
        return;
    if (!revealWait->isSkipping)
        Audio::play(REVEAL_SFX);
    // The won entry went to the picked object, so the object at the won entry's place shows the picked place's.
    const int shown = index == currentRoundPick->winIndex ? realPickIndex : index;
    if (!currentRoundPick->wins.hasIndex(shown))
        return;
    const WheelPick& entry = *currentRoundPick->wins[shown];

    // After a collect-all the other picks count as won, so they get the number state and the
    // effect instead of the greyed state.
    const bool wonAll = isCollectAll(*currentRoundPick, currentRoundPick->winIndex);
    const Ref<Label> textLabel = wonAll ? pick->revealNumberLabel : pick->extraLabel;
    const char* state = wonAll ? TYPE_1_REVEAL_NUMBER : TYPE_1_REVEAL_END_GRAY;
    if (wonAll)
        addEffect(revealTemplate, pick->go, true);

    // Icons belong to the animal rounds; at the pot an entry is shown as a value even if it cannot
    // continue. Both labels are emptied so that no text is left with the icon.
    if (!isPotRound() && (!entry.canContinue || isCollectAll(*currentRoundPick, shown))) {
        setText(textLabel, "");
        setText(pick->revealNumberOutlineLabel, "");
        addIcon(entry.canContinue ? uncleTovoIconTemplate : gatorIconTemplate, pick->go, true);
    } else {
        // A multiplier goes before credits, the same order that revealValue uses when paying.
        const std::string text = entry.multiplier != 0
            ? multiplierText(entry.multiplier)
            : CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(entry.credits), true);
        setText(textLabel, text);
        setText(pick->revealNumberOutlineLabel, text);
    }
    if (pick->animator)
        pick->animator->play(state);
}

// Copies the template under parent, moved by -1 in local z. A missing template or parent gives
// null, so callers that use the result have to test it.
Ref<SceneObject> DuckDyn02Pickem::addEffect(const Ref<SceneObject>& effect, const Ref<SceneObject>& parent, bool active)
{
    if (!effect || !parent)
        return nullptr;
    const Ref<SceneObject> made = instantiate(effect, parent->transform());
    made->transform()->setLocalPosition({0, 0, -1});
    made->setActive(active);
    return made;
}

Ref<SceneObject> DuckDyn02Pickem::addIcon(const Ref<SceneObject>& icon, const Ref<SceneObject>& parent, bool grey)
{
    if (!icon || !parent)
        return nullptr;
    const Ref<SceneObject> made = instantiate(icon, parent->transform());
    made->transform()->setLocalPosition(ICON_OFFSET);
    made->setActive(true);
    if (grey) {
        // Only the first sprite and the first label found are tinted, inactive ones included.
        if (const Ref<Sprite> sprite = made->componentInChildren<Sprite>(Include::Inactive))
            sprite->setColor(GREY);
        if (const Ref<Label> label = made->componentInChildren<Label>(Include::Inactive))
            label->setColor(GREY);
    }
    return made;
}

} // namespace casino
