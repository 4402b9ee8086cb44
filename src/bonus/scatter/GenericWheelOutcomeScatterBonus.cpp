/*
 * Runs a pick bonus whose prize is already settled by the wheel outcome, so the object the player
 * touches decides only where that prize is shown. Set-up fills the anchors of all stages with
 * buttons and then switches to the stage that matches the outcome's extra number. A press starts
 * one coroutine that plays the lead-up, the picked reveal, the closing step and the other picks
 * strictly in turn, then hands the winnings to the presenter and ends the game. The picked reveal
 * fills the shared prizes, which the later steps and the payout read, so it must run before them.
 */
#include "bonus/scatter/GenericWheelOutcomeScatterBonus.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButton.h"
#include "bonus/scatter/ScatterPrizes.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(GenericWheelOutcomeScatterBonus, PickingGame<WheelOutcome>);

namespace {

// Stays silent when the key maps to an empty name, so a game may leave out a sound without each
// caller having to check for it.
void playMapped(const std::string& soundKey)
{
    if (const std::string mapped = Audio::soundMap(soundKey); !mapped.empty())
        Audio::play(mapped);
}

// Looks below the anchor, inactive children included, because derivedInit hangs the button
// instance there. A null anchor or one without parts gives null, which callers test before use.
Ref<PickGameButton> partsOf(const Ref<SceneObject>& anchor)
{
    return anchor ? anchor->componentInChildren<PickGameButton>(Include::Inactive) : nullptr;
}

} // namespace

void ScatNameToAnimationName::describe(Description<ScatNameToAnimationName>& type)
{
    type.field("dataName", &ScatNameToAnimationName::dataName).field("animName", &ScatNameToAnimationName::animName);
}

void GenericWheelOutcomeScatterBonus::describe(Description<GenericWheelOutcomeScatterBonus>& type)
{
    type.field("pickButtonTemplate", &GenericWheelOutcomeScatterBonus::pickButtonTemplate)
        .field("grayedOutStyle", &GenericWheelOutcomeScatterBonus::grayedOutStyle)
        .field("objectThrownAtPick", &GenericWheelOutcomeScatterBonus::objectThrownAtPick)
        .field("characterAnimator", &GenericWheelOutcomeScatterBonus::characterAnimator)
        .field("CHARACTER_ANIMATION_NAME", &GenericWheelOutcomeScatterBonus::CHARACTER_ANIMATION_NAME)
        .field("instructionTextAnimator", &GenericWheelOutcomeScatterBonus::instructionTextAnimator)
        .field("INSTRUCTION_TEXT_OUTRO_ANIM_NAME", &GenericWheelOutcomeScatterBonus::INSTRUCTION_TEXT_OUTRO_ANIM_NAME)
        .field("THROWN_OBJECT_MOVE_TIME", &GenericWheelOutcomeScatterBonus::THROWN_OBJECT_MOVE_TIME)
        .field("THROW_OBJECT_TWEEN_DELAY", &GenericWheelOutcomeScatterBonus::THROW_OBJECT_TWEEN_DELAY)
        .field("GAME_END_WAIT_TIME", &GenericWheelOutcomeScatterBonus::GAME_END_WAIT_TIME)
        .field("INTRO_VO_DELAY", &GenericWheelOutcomeScatterBonus::INTRO_VO_DELAY)
        .field("pickAnimationNameMapping", &GenericWheelOutcomeScatterBonus::pickAnimationNameMapping)
        .field("revealAnimationNameMapping", &GenericWheelOutcomeScatterBonus::revealAnimationNameMapping)
        .field("variantIndexList", &GenericWheelOutcomeScatterBonus::variantIndexList);
}

void GenericWheelOutcomeScatterBonus::derivedInit()
{
    // Here the mapped name is kept rather than played, unlike the other sound keys, which are
    // mapped when they are needed.
    pickMeSoundName = Audio::soundMap(SCATTER_PICKME_MAPPING);
    // The lists are what the describe method exposes; they are turned into maps once here so that
    // stateFor can look a prize up by name during the reveals.
    for (const ScatNameToAnimationName& entry : pickAnimationNameMapping)
        pickAnimationNameDictionary.set(entry.dataName, entry.animName);
    for (const ScatNameToAnimationName& entry : revealAnimationNameMapping)
        revealAnimationNameDictionary.set(entry.dataName, entry.animName);

    // All stages get their buttons, not only the one to be played, because the stage is chosen
    // further down.
    for (const NewPickGameButtonRound& stage : newPickGameButtonRounds) {
        for (const Ref<SceneObject>& anchor : stage.pickSceneObjects) {
            const Ref<SceneObject> made = instantiate(pickButtonTemplate, anchor->transform());
            made->transform()->setLocalPosition(Vec3::zero());
            made->transform()->setLocalScale(Vec3::one());
            // The anchor, not the new instance, acts as the button: it carries the touch area that
            // is switched off after a pick, and it is what the picked object is compared with.
            if (const Ref<PickGameButton> parts = partsOf(made))
                parts->button = anchor;
        }
    }

    // The position of the extra number in the list is the stage index. With a list of 3, 4, 5 and
    // an extra number of 4, the entry is found at position 1, so stage 1 is shown. A missing
    // outcome is looked up as -1.
    const auto found = std::ranges::find(variantIndexList, outcome ? outcome->extraInfo : -1);
    // Without a matching entry there is no stage to pick from, so the bonus ends at once, before
    // any stage, music or voice is started.
    if (found == variantIndexList.end()) {
        logError("variantIndexList not setup correctly, exiting bonus game!");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    switchToStage(static_cast<int>(found - variantIndexList.begin()), false);

    Audio::switchMusicKeyImmediate(Audio::soundMap(SCATTER_BG_MUSIC_MAPPING));
    if (const std::string intro = Audio::soundMap(SCATTER_INTRO_VO_MAPPING); !intro.empty())
        Audio::playWithDelay(intro, INTRO_VO_DELAY);
}

// Each step is waited for before the next begins. The payout is set before the game is ended, and
// both happen even when the outcome named no prize, so the player is not left in the bonus.
Routine GenericWheelOutcomeScatterBonus::pickemButtonPressedCoroutine(Ref<SceneObject> pickedButtonObj)
{
    ScatterPrizes::markSummarySeen();
    // Touches are cut off before the first wait; otherwise a second pick could arrive while the
    // first is still being revealed.
    disableAllButtonColliders();
    playMapped(PICKEM_PICKED);
    co_yield StartCoroutine(doPreRevealPickedObjectAnimations(pickedButtonObj));
    co_yield StartCoroutine(revealPickedObject(pickedButtonObj));
    co_yield StartCoroutine(doPostRevealPickedObjectAnimations(pickedButtonObj));
    co_yield StartCoroutine(revealRemainingPicks(pickedButtonObj));

    const std::string summary = Audio::soundMap(SCATTER_BONUS_SUMMARY);
    // With no summary sound the base music returns immediately. With one, the switch goes through
    // the call that takes a fade-out setting, and the summary plays over it.
    if (summary.empty()) {
        Audio::switchMusicKeyImmediate(Audio::soundMap(BASE_GAME_MUSIC_KEY));
    } else {
        Audio::switchMusicKey(Audio::soundMap(BASE_GAME_MUSIC_KEY), Audio::NO_FADEOUT_OVERRIDE);
        Audio::play(summary);
    }
    playMapped(SCATTER_BONUS_SUMMARY_VO);

    co_yield RuxoWaitForSeconds(GAME_END_WAIT_TIME);
    BonusGamePresenter::instance()->setPayoutTimesBet(prizes.wonCredits);
    BonusGamePresenter::instance()->gameEnded();
}

void GenericWheelOutcomeScatterBonus::disableAllButtonColliders()
{
    // Goes through the anchors of all stages, shown or not, and passes over null anchors and those
    // without a touch area.
    for (const NewPickGameButtonRound& stage : newPickGameButtonRounds) {
        for (const Ref<SceneObject>& anchor : stage.pickSceneObjects) {
            if (const Ref<TouchArea> area = anchor ? anchor->component<TouchArea>() : nullptr)
                area->setEnabled(false);
        }
    }
}

Routine GenericWheelOutcomeScatterBonus::doPreRevealPickedObjectAnimations(Ref<SceneObject> picked)
{
    if (characterAnimator) {
        // When something is thrown, the character's animation is only started and the throw
        // follows after a set delay, so the two overlap. With nothing to throw, the animation is
        // played to its end first.
        if (objectThrownAtPick) {
            characterAnimator->play(CHARACTER_ANIMATION_NAME);
            co_yield RuxoWaitForSeconds(THROW_OBJECT_TWEEN_DELAY);
        } else {
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(characterAnimator, CHARACTER_ANIMATION_NAME));
        }
    }
    // The object can also fly without a character, in which case it leaves at once. It is visible
    // only during the flight, and the arrival sound waits for the tween to finish.
    if (objectThrownAtPick) {
        playMapped(MULTIPLIER_SPARKLE_TRAIL_TRAVEL_MAPPING);
        objectThrownAtPick->setActive(true);
        co_yield RuxoTweenYieldInstruction(Tween::moveTo(objectThrownAtPick, picked->transform()->position(),
            {.time = THROWN_OBJECT_MOVE_TIME, .ease = Ease::Linear}));
        objectThrownAtPick->setActive(false);
        playMapped(MULTIPLIER_SPARKLE_TRAIL_ARRIVE_MAPPING);
    }
}

Routine GenericWheelOutcomeScatterBonus::revealPickedObject(Ref<SceneObject> picked)
{
    // Takes the next entry from the outcome and stores it for the rest of the sequence. Without a
    // wheel pick, revealRemainingPicks also returns early.
    prizes = ScatterPrizes::of(outcome->getNextEntry());
    if (!prizes.wheelPick) {
        logError("The scatter bonus's outcome names no prize.");
        co_return;
    }
    removeButtonFromSelectableList(picked);
    const Ref<PickGameButton> parts = partsOf(picked);
    if (!parts)
        co_return;
    // The amount is written before the animation starts, so the label already holds it when the
    // animation brings it into view.
    if (parts->revealNumberLabel)
        parts->revealNumberLabel->setText(CreditsEconomy::convertCredits(prizes.wonCredits));
    playMapped(SCATTER_PICK_CREDITS_MAPPING);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(
        parts->animator, stateFor(pickAnimationNameDictionary, prizes.currentWonSymbolName)));
}

Routine GenericWheelOutcomeScatterBonus::doPostRevealPickedObjectAnimations(Ref<SceneObject> picked)
{
    if (instructionTextAnimator)
        instructionTextAnimator->play(INSTRUCTION_TEXT_OUTRO_ANIM_NAME);
    // Nothing is waited for, so the instruction text leaves while the other picks are being
    // revealed. The statement is also what makes this method a coroutine.
    co_return;
}

Routine GenericWheelOutcomeScatterBonus::revealRemainingPicks(Ref<SceneObject> picked)
{
    if (!prizes.wheelPick)
        co_return;
    const std::string sound =
        Audio::canSoundBeMapped(SCATTER_REVEAL_OTHERS) ? SCATTER_REVEAL_OTHERS : "reveal_not_chosen";
    // An out-of-range stage gives an empty list, and the loop below then does nothing.
    const List<Ref<SceneObject>> anchors = newPickGameButtonRounds.hasIndex(currentStage)
        ? newPickGameButtonRounds[currentStage].pickSceneObjects
        : List<Ref<SceneObject>>();
    for (int i = 0; i < anchors.count(); ++i) {
        if (anchors[i] == picked)
            continue;
        // The prize to show comes from its own index, not from the button's position i. It is
        // requested before the parts are checked, so a button without parts still takes its turn.
        const int revealIndex = prizes.nextRevealIndex();
        removeButtonFromSelectableList(anchors[i]);
        const Ref<PickGameButton> parts = partsOf(anchors[i]);
        if (parts && prizes.revealedCredits.hasIndex(revealIndex)) {
            if (parts->revealNumberLabel) {
                parts->revealNumberLabel->setText(CreditsEconomy::convertCredits(prizes.revealedCredits[revealIndex]));
                // Setting the style alone is followed by an explicit update, which applies the
                // grey look to the label.
                if (const Ref<UILabelStyler> styler =
                        parts->revealNumberLabel->sceneObject()->component<UILabelStyler>()) {
                    styler->style = grayedOutStyle;
                    styler->updateStyle();
                }
            }
            playMapped(sound);
            if (parts->animator)
                parts->animator->play(stateFor(revealAnimationNameDictionary, prizes.revealedNames[revealIndex]));
        }
        // The wait runs after each button, including one that had nothing to show, which keeps the
        // rhythm of the reveals even.
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
}

// Falls back to the prize name itself as the state name. A prize missing from the map is logged,
// and the reveal still has a name to play.
std::string GenericWheelOutcomeScatterBonus::stateFor(
    const OrderedMap<std::string, std::string>& states, const std::string& prize)
{
    const std::string* state = states.find(prize);
    if (!state)
        logError("The scatter bonus has no animation for the prize " + prize);
    return state ? *state : prize;
}

} // namespace casino
