// The stage types in which a pick decides more than a credit amount: multipliers and the ladder of multiplier cells,
// fights, single picks that advance, retreat or end, finds, the choice of the next round's picks and collect-all.
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PickGameButtonDataFlags.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"
#include "core/animation/CommonAnimation.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

namespace {

// Runs the stages whose picks decide more than an amount, with one coroutine for the pressed
// button and one method for a leftover button per stage type. The coroutine takes the pick, copies
// the round's names and delays, plays the reveal, changes the shared state, such as the running
// multiplier, the ladder indexes or the count of found items, and pays through addCredits. It then
// opens input, shows the leftovers, moves to the next stage or ends the game. Most reveal methods
// overwrite pickData, so a pressed pick is kept in a local across waits. Tables looked up by round
// may have no entry, which is why lookups are checked.
constexpr auto NUMBER_TEXT = PickGameButtonDataFlags::Number | PickGameButtonDataFlags::GrayNumber;

// Text for a label, not a value to pay: the amount goes through paidFor and convertCredits here,
// while addCredits gets the raw credits.
std::string creditsText(int64_t credits)
{
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
}

// Null in, null out, so a button or label that is missing can be passed straight to a sparkle
// trail as its start or end.
Ref<SceneObject> objectOf(const Ref<Animator>& animator)
{
    return animator ? animator->sceneObject() : nullptr;
}

Ref<SceneObject> objectOf(const Ref<Label>& label)
{
    return label ? label->sceneObject() : nullptr;
}

} // namespace

// Single pick of credits or a multiplier that doubles the payout so far.

Routine GenericPickemGameCore::singlePickCreditsOrMultiplierButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    // Kept for previousPickIndex, which is set just before the scene animations of the same pick
    // start.
    const int index = getButtonIndex(pickButton);
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const bool hasAnimations = roundEntry(animationDefinitionsByRound) != nullptr;
    const RemainingPicksRevealBehavior* behavior = roundEntry(remainingPicksRevealBehaviorByRound);
    // Tells a table without an entry for this round from a table that is empty altogether; the two
    // lead to opposite choices when the leftovers are due.
    const bool hasBehaviors = !remainingPicksRevealBehaviorByRound.empty();
    const Ref<SceneObject>* effectEntry = roundEntry(jackpotWinEffects);
    const Ref<SceneObject> effect = effectEntry ? *effectEntry : nullptr;
    const int multiplier = pickData ? pickData->multiplier : 0;
    const int64_t credits = pickData ? pickData->credits : 0;

    // A multiplier goes before credits, so a pick that carries both is played as a multiplier.
    // With a payout of 300 so far, another 300 is added, whether the multiplier reads 2 or 5.
    if (pick && multiplier > 0) {
        // Here the leftovers are faded out before the reveal. The same flag later skips their
        // reveal, since there is nothing left on screen to turn over.
        if (behavior && behavior->deactivateRemainingPicksBeforeRevealOnGoodOutcome)
            fadeOutRemainingPicks();
        playSceneSounds(PlayType::PreCreditsReveal);
        if (hasAnimations) {
            previousPickIndex = index;
            co_yield StartCoroutine(playSceneAnimations(PlayType::PreCreditsReveal, 0));
            co_yield StartCoroutine(playSceneAnimations(PlayType::PreGoodReveal, 0));
        }
        playSceneSounds(PlayType::Multiplier);
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_REVEAL_PICK_DUR);
        Audio::play(getSoundMappingByRoundDefaultTo0(PICKEM_PICKED_PREFIX));
        playState(pick->animator, names.REVEAL_PICKED_MULTIPLIER_ANIM_NAME);
        playRevealSound(PICKEM_PICK_MULTIPLIER_MAPPING_PREFIX, delays.REVEAL_MULTIPLIER_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_MULTIPLIER_VO_MAPPING_PREFIX, delays.REVEAL_MULTIPLIER_VO_SOUND_DELAY);
        co_yield StartCoroutine(waitForState(pick->animator));
        // The pause is extra time between the end of the reveal and the rollup; zero or less goes
        // straight on.
        if (waits.WAIT_TO_ROLLUP > 0)
            co_yield RuxoWaitForSeconds(waits.WAIT_TO_ROLLUP);
        if (bonusSparkleTrail)
            co_yield StartCoroutine(
                doSparkleTrail(objectOf(pick->revealNumberLabel), nullptr, false, -1, std::nullopt));
        if (effect)
            effect->setActive(true);
        // Not waited for, so the scene animations run while the payout rolls up.
        if (hasAnimations)
            StartCoroutine(playSceneAnimations(PlayType::Credits, 0));
        // The pick's value only marks it as a multiplier: what it does is double the payout so far.
        co_yield StartCoroutine(addCredits(BonusGamePresenter::instance()->currentPayout));
        // The round's own entry decides if there is one. Without it, an empty table means the
        // leftovers are shown, and a table filled for other rounds means they are skipped: entries
        // for rounds 0 and 1 alone make round 2 skip.
        const bool skips = behavior
            ? behavior->deactivateRemainingPicksBeforeRevealOnGoodOutcome || behavior->skipRevealOnGoodOutcome
            : hasBehaviors;
        if (!skips)
            co_yield StartCoroutine(revealRemainingPicks());
    } else if (pick && credits > 0) {
        pick->setNumberText(creditsText(credits));
        playSceneSounds(PlayType::PreCreditsReveal);
        if (hasAnimations) {
            previousPickIndex = index;
            co_yield StartCoroutine(playSceneAnimations(PlayType::PreCreditsReveal, 0));
        }
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_REVEAL_PICK_DUR);
        Audio::play(getSoundMappingByRoundDefaultTo0(PICKEM_PICKED_PREFIX));
        playState(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
        playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_CREDITS_VO_MAPPING_PREFIX, delays.REVEAL_CREDITS_VO_SOUND_DELAY);
        playSceneSounds(PlayType::Credits);
        co_yield StartCoroutine(waitForState(pick->animator));
        if (waits.WAIT_TO_ROLLUP > 0)
            co_yield RuxoWaitForSeconds(waits.WAIT_TO_ROLLUP);
        if (hasAnimations)
            StartCoroutine(playSceneAnimations(PlayType::Credits, 0));
        co_yield StartCoroutine(addCredits(credits));
        // For the leftovers a credits pick counts as the bad outcome beside the multiplier, so the
        // other skip flag applies here. The fallback for a missing entry is the same as above.
        const bool skips = behavior ? behavior->skipRevealOnBadOutcome : hasBehaviors;
        if (!skips)
            co_yield StartCoroutine(revealRemainingPicks());
    }
    // Both outcomes end here, and so does a press that matched neither. The win effect stays on
    // through the wait and is then switched off.
    co_yield RuxoWaitForSeconds(waits.WAIT_TO_END_GAME_DUR);
    if (effect)
        effect->setActive(false);
}

void GenericPickemGameCore::singlePickCreditsOrMultiplierRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    pickData = getNextReveal();
    if (!pickData || !pick)
        return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    // The same precedence as for a pressed button: a multiplier of 1 or more hides whatever
    // credits the entry has. An entry with neither shows nothing and leaves out the sound.
    if (pickData->multiplier >= 1) {
        playState(pick->animator, names.REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME);
    } else if (pickData->credits <= 0) {
        return;
    } else {
        pick->setText(creditsText(pickData->credits), NUMBER_TEXT);
        playState(pick->animator, names.REVEAL_UNPICKED_CREDITS_ANIM_NAME);
    }
    playNotChosenAudio(true, CURRENT_ROUND);
}

// Credits or a fight: a won fight raises the running multiplier, a lost one ends the game.

const FightRoundDefinition* GenericPickemGameCore::fightDefinition() const
{
    // Null when the round has no fight set up. The caller then raises the multiplier with a
    // sparkle trail instead.
    return roundEntry(fightDefinitionsByRound);
}

Routine GenericPickemGameCore::creditsOrFightWithLoseOrMultiplierButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    if (!pick || !pickData) {
        inputEnabled = true;
        co_return;
    }
    // Held locally because showing the leftovers replaces pickData.
    const Shared<CorePickData> entry = pickData;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const SparkleTrailDefinition* trail = roundEntry(sparkleTrailDefinitionsByRound);
    // Read from the table before the first wait, so the table entry itself isn't needed
    // afterwards; a round without a trail gets zero pauses.
    const float trailWait1 = trail ? trail->SPARKLE_TRAIL_WAIT_1 : 0;
    const float trailWait2 = trail ? trail->SPARKLE_TRAIL_WAIT_2 : 0;
    const Ref<SceneObject> pickObject = objectOf(pick->animator);

    if (entry->pick == "FIGHT") {
        const bool isGameOver = entry->isGameOver;
        // Won and lost fights open with the same state, so the button doesn't give the result
        // away; the sounds chosen next and the fight tell them apart.
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        if (isGameOver) {
            playRevealSound(PICKEM_PICK_SPECIAL_2_MAPPING_PREFIX, delays.REVEAL_SPECIAL2_SOUND_DELAY);
            playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays.REVEAL_BAD_SOUND_DELAY);
            playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays.REVEAL_BAD_VO_SOUND_DELAY);
        } else {
            playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
            playRevealSound(PICKEM_PICK_MULTIPLIER_MAPPING_PREFIX, delays.REVEAL_MULTIPLIER_SOUND_DELAY);
            playRevealSound(PICKEM_PICK_MULTIPLIER_VO_MAPPING_PREFIX, delays.REVEAL_MULTIPLIER_VO_SOUND_DELAY);
        }
        const bool hasFight = fightDefinition() != nullptr;
        if (hasFight) {
            // Copied, since the sequence spans several waits and the pauses are read from it
            // before and after the fight.
            const FightRoundDefinition fight = *fightDefinition();
            co_yield RuxoWaitForSeconds(fight.SPECIAL1_ANIM_WAIT_TIME);
            co_yield StartCoroutine(doSpecialFightSequence(pickObject, isGameOver));
            // With a fight set up, the multiplier is raised here, between the fight and the last
            // pause. The branch without a fight raises it after its trail. A won fight must go
            // through one of the two, not both, or it would count twice.
            if (!isGameOver)
                updateMultiplierLabel();
            co_yield RuxoWaitForSeconds(fight.FIGHT_POST_FIGHT_WAIT_TIME2);
            resetFighter();
        }
        if (isGameOver) {
            playState(pick->animator, names.REVEAL_PICKED_END_ANIM_NAME);
            setMessagingToGameOver();
            // Raised before the leftovers are shown, so the game already counts as ended during
            // that reveal.
            hasGameEnded = true;
            co_yield StartCoroutine(waitForState(pick->animator));
            co_yield StartCoroutine(revealRemainingPicks());
            co_return;
        }
        playState(pick->animator, names.REVEAL_PICKED_MULTIPLIER_ANIM_NAME);
        co_yield StartCoroutine(waitForState(pick->animator));
        if (!hasFight) {
            co_yield StartCoroutine(
                doSparkleTrail(pickObject, objectOf(currentMultiplierLabel), false, -1, std::nullopt));
            updateMultiplierLabel();
        }
        if (const AnimationDefinitions* animations = roundEntry(animationDefinitionsByRound))
            StartCoroutine(playSceneAnimations(animations->animations, PlayType::OnIncrementMultiplier, 0));
        // A won fight can still be the last entry. If none is left, the game is ended here and the
        // leftovers are shown; otherwise the player is asked for the next pick.
        if (getNumEntries() > 0) {
            setMessagingToPickItem();
            inputEnabled = true;
        } else {
            setMessagingToGameOver();
            hasGameEnded = true;
            co_yield StartCoroutine(revealRemainingPicks());
        }
        co_return;
    }

    playState(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
    // The base amount is shown first. If a multiplier applies, it is replaced after the trail, so
    // the player sees the value grow.
    pick->setNumberText(creditsText(entry->credits));
    playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
    co_yield StartCoroutine(waitForState(pick->animator));
    // The payout uses the running multiplier as it stands now. A pick of 100 at multiplier 3 shows
    // 100, then 300 after the trail, and pays 300; at multiplier 1 there is no trail and the total
    // stays 100.
    const int64_t total = entry->credits * currentMultiplier;
    const bool isMultiplied = currentMultiplier >= 2;
    if (isMultiplied) {
        setMessagingToValueIncreased();
        // The trail runs from the multiplier to the button, the opposite way to a won fight
        // without a fighter, whose trail goes from the button to the label.
        co_yield StartCoroutine(doSparkleTrail(objectOf(currentMultiplierLabel), pickObject, false, 0, std::nullopt));
        StartCoroutine(doPostSparkleTrailEffects(pick->animator));
        co_yield RuxoWaitForSeconds(trailWait1);
    }
    pick->setNumberText(creditsText(total));
    if (isMultiplied)
        co_yield RuxoWaitForSeconds(trailWait2);
    co_yield StartCoroutine(addCredits(total));
    setMessagingToPickItem();
    inputEnabled = true;
}

// Raises the running multiplier by one and writes it, so calling it merely to refresh the text
// would change later payouts. From 2 it goes to 3, and the text is built from the 3.
void GenericPickemGameCore::updateMultiplierLabel()
{
    ++currentMultiplier;
    const std::string text = Localize::text("{0}X", currentMultiplier);
    // A table built from rounds that name no label of their own is as good as none.
    if (std::ranges::none_of(currentMultiplierLabels, [](const Ref<Label>& label) { return bool(label); })) {
        if (currentMultiplierLabel)
            currentMultiplierLabel->setText(text);
        return;
    }
    // Once the table holds at least one label, its labels are the ones written, for every round
    // and not just the present one, and the single label is left alone.
    for (const Ref<Label>& label : currentMultiplierLabels) {
        if (label)
            label->setText(text);
    }
}

Routine GenericPickemGameCore::doSpecialFightSequence(Ref<SceneObject> buttonObject, bool isGameOver)
{
    // Needs both the animator and its parent: the parent is what gets moved, the animator plays
    // the state. If either is missing the routine ends at once, without its pauses.
    const FightRoundDefinition* entry = fightDefinition();
    if (!entry || !entry->fighterAnimator || !entry->fighterAnimatorParent)
        co_return;
    const FightRoundDefinition fight = *entry;
    const Ref<SceneObject> fighter = fight.fighterAnimatorParent;
    // The fighter starts at the pressed button, shifted by the offset. Without a button it starts
    // from wherever it was left.
    if (buttonObject)
        fighter->transform()->setPosition(buttonObject->transform()->position() + fight.FIGHTER_START_POS_OFFSET);
    // Refers to a name inside the local copy of the definition, which lives as long as the
    // routine, so it stays valid.
    const std::string& state = isGameOver ? fight.FIGHTER_BAD_ANIM_NAME : fight.FIGHTER_GOOD_ANIM_NAME;
    playState(fight.fighterAnimator, state);
    // A fighter with nowhere to go stays where it is, and the fight keeps its pauses.
    const Ref<SceneObject> target =
        fight.fightLocations.empty() ? nullptr : objectOf(fight.fightLocations.front().fightLocationAnimator);
    // Called before the frame's pause and the move, while the fighter is still at its starting
    // place.
    if (target)
        doSpecialOnFighterBeforeTween(fighter, target);
    co_yield nextFrame;
    // The move isn't waited for. The pause that follows counts from the start of the move, so
    // FIGHT_POST_TWEEN_WAIT_TIME has to cover FIGHT_TWEEN_TIME if the blow should land after the
    // fighter arrives.
    if (target)
        Tween::moveTo(fighter, target->transform()->position() + fight.FIGHTER_END_POS_OFFSET,
            {.time = fight.FIGHT_TWEEN_TIME, .ease = Ease::OutCubic});
    doPreFightAnimations();
    co_yield RuxoWaitForSeconds(fight.FIGHT_POST_TWEEN_WAIT_TIME);
    // The locations fight at the same time, each after its own delay. The pause after the loop
    // also counts from here, so it has to be long enough for the slowest location.
    for (const FightLocation& location : fight.fightLocations)
        StartCoroutine(doFightAnimations(location, isGameOver));
    co_yield RuxoWaitForSeconds(fight.FIGHT_POST_FIGHT_WAIT_TIME1);
}

void GenericPickemGameCore::doPreFightAnimations()
{
    // Looks the definition up again instead of taking it as a parameter, so it works on the round
    // that is current when it is called. All locations are set, not just the one the fighter runs
    // to.
    const FightRoundDefinition* fight = fightDefinition();
    if (!fight)
        return;
    for (const FightLocation& location : fight->fightLocations)
        playState(location.fightLocationAnimator, location.FIGHT_LOCATION_PRE_FIGHT_ANIM_NAME);
}

// The location is taken by value because the caller starts this without waiting; a reference would
// depend on the caller's copy living through the delay.
Routine GenericPickemGameCore::doFightAnimations(FightLocation fightLocDef, bool isGameOver)
{
    co_yield RuxoWaitForSeconds(isGameOver ? fightLocDef.BAD_ANIM_DELAY : fightLocDef.GOOD_ANIM_DELAY);
    playState(fightLocDef.fightLocationAnimator,
        isGameOver ? fightLocDef.FIGHT_LOCATION_BAD_ANIM_NAME : fightLocDef.FIGHT_LOCATION_GOOD_ANIM_NAME);
}

void GenericPickemGameCore::resetFighter()
{
    const FightRoundDefinition* fight = fightDefinition();
    if (!fight || !fight->fighterAnimatorParent)
        return;
    // Undoes changes of size and turn so that the next fight starts from a plain pose. The
    // position is left alone, as doSpecialFightSequence places the fighter at the next button.
    fight->fighterAnimatorParent->transform()->setLocalScale({1, 1, 1});
    fight->fighterAnimatorParent->transform()->setLocalRotation(Quat{});
}

void GenericPickemGameCore::creditsOrFightWithLoseOrMultiplierRevealRemainingPick(
    const Shared<PickGameButtonData>& pick)
{
    pickData = getNextReveal();
    if (!pickData || !pick)
        return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    // A fight among the leftovers shows how it would have ended, lost or won. Credits show their
    // base amount, without the running multiplier.
    if (pickData->pick == "FIGHT") {
        playState(pick->animator,
            pickData->isGameOver ? names.REVEAL_UNPICKED_END_ANIM_NAME : names.REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME);
    } else {
        playState(pick->animator, names.REVEAL_UNPICKED_CREDITS_ANIM_NAME);
        pick->setGrayNumberText(creditsText(pickData->credits));
    }
    playNotChosenAudio(true, CURRENT_ROUND);
}

// A single pick that advances.

Routine GenericPickemGameCore::singlePickAdvanceButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    // The second argument is false here, as in the other stages that don't read a fresh entry from
    // pickData after the press.
    const Shared<PickGameButtonData> pick = takePick(pickButton, false);
    if (!pick)
        co_return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    // Waits for the button's reveal before the leftovers turn. Nothing is paid here, and input
    // isn't opened again.
    co_yield StartCoroutine(
        CommonAnimation::playAnimAndWait(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME, 0, 0));
    co_yield StartCoroutine(revealRemainingPicks());
}

void GenericPickemGameCore::singlePickAdvanceRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    // The entry is fetched to find out whether a leftover remains; its contents aren't looked at,
    // since the leftovers of this stage share one state.
    pickData = getNextReveal();
    if (!pickData || !pick)
        return;
    playState(pick->animator, roundRecord(animationNamesByRound).REVEAL_UNPICKED_SPECIAL1_ANIM_NAME);
    playNotChosenAudio(true, CURRENT_ROUND);
}

// Credits, a save that advances, or the jackpot that ends the game.

Routine GenericPickemGameCore::creditsOrAdvanceOrJackpotEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    // The stage branches on groupId, which is read through PickemPick. A missing entry just lets
    // the player pick on, while an entry of another type is also logged, since the stage can't
    // work with it.
    const Shared<PickemPick> entry = pickData.as<PickemPick>();
    if (!pick || !entry) {
        if (pickData && !entry)
            logError("CreditsOrAdvanceOrJackpotEnd needs a pick'em outcome.");
        inputEnabled = true;
        co_return;
    }
    const int64_t credits = entry->credits;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const PickSoundOverrides* overrides = roundEntry(soundOverridesByRound);

    // The order of the tests matters: jackpot and save are told by their group and may carry
    // credits too, so the plain credits test has to come after them.
    if (entry->groupId == "JACKPOT") {
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY,
            overrides ? overrides->SPECIAL1_SOUND_NAME : "");
        playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY,
            overrides ? overrides->SPECIAL1_VO_NAME : "");
        co_yield StartCoroutine(waitForState(pick->animator));
        const Ref<SceneObject>* effectEntry = roundEntry(jackpotWinEffects);
        // Taken before the waits, so the object switched off later is the one switched on here. A
        // round without an effect leaves it null and both steps are skipped.
        const Ref<SceneObject> effect = effectEntry ? *effectEntry : nullptr;
        if (effect)
            effect->setActive(true);
        if (roundEntry(sparkleTrailDefinitionsByRound)) {
            co_yield StartCoroutine(doSparkleTrail(nullptr, nullptr, false, -1, std::nullopt));
            StartCoroutine(doPostSparkleTrailEffects(nullptr));
        }
        // The round's jackpot, whatever the pick itself holds.
        co_yield StartCoroutine(addCredits(jackpotCredits));
        co_yield StartCoroutine(revealRemainingPicks());
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        if (effect)
            effect->setActive(false);
        hasGameEnded = true;
        co_yield StartCoroutine(revealRemainingPicks());
    } else if (entry->groupId == "SAVE") {
        // A save advances. Its own credits, if it has some, are paid before the stage changes, so
        // the payout belongs to the round in which they were won.
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL2_ANIM_NAME);
        playRevealSound(PICKEM_PICK_SPECIAL_2_MAPPING_PREFIX, delays.REVEAL_SPECIAL2_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_SPECIAL_2_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL2_VO_SOUND_DELAY);
        co_yield StartCoroutine(waitForState(pick->animator));
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        if (credits > 0)
            co_yield StartCoroutine(addCredits(credits));
        // The leftovers stay hidden, so that the next round still holds this pick.
        continueToNextStage(false);
        // Sets up the round named by the saved pick; entry is a local hold, so it is still there
        // after the stage has moved on.
        initStage(entry->bonusGame);
    } else if (credits > 0) {
        pick->setNumberText(creditsText(credits));
        playState(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
        playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY,
            overrides ? overrides->CREDITS_SOUND_NAME : "");
        playSceneSounds(PlayType::Credits);
        co_yield StartCoroutine(waitForState(pick->animator));
        co_yield StartCoroutine(addCredits(credits));
        // Entries left mean the player picks again. When this was the last one, the game ends even
        // if unpicked items are still on screen.
        if (getNumEntries() >= 1) {
            inputEnabled = true;
            co_return;
        }
        // With items still to pick, the end check would wait for a touch that the ended game never takes.
        hasGameEnded = true;
        co_yield StartCoroutine(revealRemainingPicks());
    } else {
        // Nothing to show for it: the player picks on, or the round ends for want of entries.
        inputEnabled = true;
    }
}

void GenericPickemGameCore::creditsOrAdvanceOrJackpotEndRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    pickData = getNextReveal();
    if (!pickData || !pick)
        return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    if (pickData->pick == "JACKPOT") {
        playState(pick->animator, names.REVEAL_UNPICKED_SPECIAL1_ANIM_NAME);
    } else if (pickData->pick == "SAVE") {
        playState(pick->animator, names.REVEAL_UNPICKED_SPECIAL2_ANIM_NAME);
    } else if (pickData->credits > 0) {
        // Leftover credits are written with both number flags, so the amount is set for the plain
        // and the gray number.
        pick->setText(creditsText(pickData->credits), NUMBER_TEXT);
        playState(pick->animator, names.REVEAL_UNPICKED_CREDITS_ANIM_NAME);
    } else {
        logInfo("CreditsOrAdvanceOrJackpotEnd shouldn't have gotten here ?!");
        return;
    }
    playNotChosenAudio(true, CURRENT_ROUND);
}

// A retreat or the end, decided by the pick that led into the round.

Routine GenericPickemGameCore::retreatOrEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton, false);
    if (!pick)
        co_return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    // Nonzero credits mean the retreat, and zero or no entry at all means the end. The amount
    // itself is neither shown nor paid here: 1 and 500 lead to the same reveal.
    if (pickData && pickData->credits != 0) {
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY);
        co_yield StartCoroutine(waitForState(pick->animator));
        // hasGameEnded isn't touched on this path, which is the difference from the end below.
        co_yield StartCoroutine(revealRemainingPicks());
        co_return;
    }
    playState(pick->animator, names.REVEAL_PICKED_END_ANIM_NAME);
    playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays.REVEAL_BAD_SOUND_DELAY);
    playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays.REVEAL_BAD_VO_SOUND_DELAY);
    co_yield StartCoroutine(waitForState(pick->animator));
    // Set after the button's state has played out and before the leftovers turn, so they are
    // revealed as part of an ended game.
    hasGameEnded = true;
    co_yield StartCoroutine(revealRemainingPicks());
}

void GenericPickemGameCore::retreatOrEndRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    // Asks the pick that led into the round for its own reveals and leaves pickData alone.
    // Overwriting pickData here would make the next leftover ask the wrong pick.
    const Shared<PickemPick> leading = pickData.as<PickemPick>();
    if (!leading) {
        if (pickData)
            logError("RetreatOrEnd needs a pick'em outcome.");
        return;
    }
    const Shared<PickemPick> reveal = leading->getNextReveal();
    if (!reveal || !pick)
        return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    // The same rule as for a pressed button: nonzero credits show the retreat, zero shows the end.
    playState(pick->animator,
        reveal->credits != 0 ? names.REVEAL_UNPICKED_SPECIAL1_ANIM_NAME : names.REVEAL_UNPICKED_END_ANIM_NAME);
    playNotChosenAudio(true, CURRENT_ROUND);
}

// The multiplier ladder: an advance lights the next cell, an increase moves every cell to the next column, and credits
// end the game. The payout is multiplied by the lit cell when the leftovers have been shown.

MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* GenericPickemGameCore::currentLadder()
{
    // Returns a pointer into the table rather than a copy, so that changes to the indexes and to
    // the current pick stay with the round. Null means the round has no ladder.
    return roundEntry(multiplierAdvanceOrIncreaseWithCreditsOnEndDefinitions);
}

Routine GenericPickemGameCore::multiplierAdvanceOrIncreaseCreditsOnEndCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton, false);
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* ladder = currentLadder();
    if (!pick || !ladder || !ladder->currentRoundPick) {
        inputEnabled = true;
        co_return;
    }
    // Entries come from the ladder's own round pick instead of pickData. The local copy of the
    // pointer keeps the pressed pick at hand, since showing a leftover replaces currentPick.
    ladder->currentPick = ladder->currentRoundPick->getNextEntry();
    const Shared<BasePick> entry = ladder->currentPick;
    if (!entry) {
        inputEnabled = true;
        co_return;
    }
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const auto play = [this](const char* prefix, float delay = 0) { playRevealSound(prefix, delay); };

    // Credits are tested first and leave the routine without opening input, as no further pick
    // follows them. The amount is paid as it is; the lit cell isn't applied here.
    if (entry->credits != 0) {
        play(PICKEM_PICK_BAD_MAPPING_PREFIX);
        pick->setNumberText(creditsText(entry->credits));
        play(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME, 0, 0));
        co_yield StartCoroutine(addCredits(entry->credits));
        co_return;
    }
    if (entry->poolKeyName.empty()) {
        // Nothing to show for it, so the player picks on.
        inputEnabled = true;
        co_return;
    }
    // A vertical shift is the advance and its absence the increase. The size isn't used: a shift
    // of 1 or 3 moves the ladder up by one cell.
    if (entry->verticalShift != 0) {
        play(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX);
        play(PICKEM_PICK_REVEAL_ADVANCE_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
        // Raised before the waits, so that activateCurrentMultiplierCell finds the new cell. From
        // index 0 it becomes 1, and the trail then flies to cell 1.
        const int rung = ++ladder->verticalMultiplierIndex;
        play(PICKEM_ADVANCE_MULTIPLIER_PREFIX);
        // The reveal, the celebration and the trail overlap: the first two are started without
        // waiting, and the trail follows after its own delay.
        StartCoroutine(
            CommonAnimation::playAnimAndWait(pick->animator, names.REVEAL_PICKED_MULTIPLIER_ADVANCE_ANIM_NAME, 0, 0));
        if (ladder->advanceWinBox)
            StartCoroutine(playMultiplierAdvanceRevealCelebrationDealy(*ladder));
        play(PICKEM_MULTIPLIER_TRAVEL_MAPPING_PREFIX);
        const float sparkleDelay = ladder->ADVANCE_REVEAL_SPARKLE_TRAIL_DELAY;
        const float advanceDelay = ladder->MULTIPLIER_ADVANCE_ANIMATION_DELAY;
        co_yield RuxoWaitForSeconds(sparkleDelay);
        // Looked up again because a wait lies in between and the pointer leads into the table. The
        // two delays were read beforehand for the same reason.
        ladder = currentLadder();
        if (ladder && ladder->multiplierCells.hasIndex(rung)) {
            co_yield StartCoroutine(doSparkleTrail(
                objectOf(pick->animator), objectOf(ladder->multiplierCells[rung].animator), true, -1, std::nullopt));
        } else {
            logError("The multiplier ladder has no cell " + std::to_string(rung) + " to advance to.");
        }
        play(PICKEM_MULTIPLIER_ARRIVE_MAPPING_PREFIX);
        // Lights the new cell in the background. Input opens after advanceDelay, whether or not
        // the cell's animations have finished by then.
        StartCoroutine(activateCurrentMultiplierCell(true));
        co_yield RuxoWaitForSeconds(advanceDelay);
        inputEnabled = true;
        co_return;
    }
    play(PICKEM_PICK_SPECIAL_2_MAPPING_PREFIX);
    play(PICKEM_PICK_REVEAL_INCREASE_MAPPING_PREFIX, delays.REVEAL_SPECIAL2_SOUND_DELAY);
    // Moves the ladder to the next column of the paytable. It has to happen before
    // playIncreaseAnimation, whose cells look up their new value with the live column index.
    ++ladder->horizontalMultiplierIndex;
    if (ladder->increaseWinBox)
        StartCoroutine(playMultiplierIncreaseRevealCelebrationDealy(*ladder));
    co_yield StartCoroutine(
        CommonAnimation::playAnimAndWait(pick->animator, names.REVEAL_PICKED_MULTIPLIER_INCREASE_ANIM_NAME, 0, 0));
    // Waited for, so that input stays shut until the cells have been stepped through.
    co_yield StartCoroutine(playIncreaseAnimation());
    inputEnabled = true;
}

void GenericPickemGameCore::multiplierAdvanceOrIncreaseCreditsOnEndRevealRemainingPick(
    const Shared<PickGameButtonData>& pick)
{
    Audio::play(Audio::soundMap(REVEAL_SOUND_NAME_PREFIX));
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* ladder = currentLadder();
    if (!ladder || !ladder->currentRoundPick || !pick)
        return;
    // Shares currentPick with the pressed-button routine and overwrites it. The sound above has
    // already played by then, even if there turns out to be nothing to show.
    ladder->currentPick = ladder->currentRoundPick->getNextReveal();
    const Shared<BasePick> reveal = ladder->currentPick;
    if (!reveal)
        return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    // Credits, then the kind of shift, as for a pressed button. An entry without credits and
    // without a pool key leaves the button as it is.
    if (reveal->credits != 0) {
        pick->setGrayNumberText(creditsText(reveal->credits));
        playState(pick->animator, names.REVEAL_UNPICKED_CREDITS_ANIM_NAME);
    } else if (!reveal->poolKeyName.empty()) {
        playState(pick->animator,
            reveal->verticalShift != 0 ? names.REVEAL_UNPICKED_MULTIPLIER_ADVANCE_ANIM_NAME
                                       : names.REVEAL_UNPICKED_MULTIPLIER_INCREASE_ANIM_NAME);
    }
}

Routine GenericPickemGameCore::activateCurrentMultiplierCell(bool deactivatePrevious)
{
    const MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* entry = currentLadder();
    if (!entry)
        co_return;
    // A copy for the waits below. The index is the one at the time of the call, so a later advance
    // doesn't change which cell this run lights.
    const MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition ladder = *entry;
    const int rung = ladder.verticalMultiplierIndex;
    // Without a previous cell to turn off, the current one is lit directly: no burst and no
    // advance animation.
    if (!deactivatePrevious) {
        if (ladder.multiplierCells.hasIndex(rung))
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(
                ladder.multiplierCells[rung].animator, ladder.MULTIPLIER_ACTIVATE_ANIMATION_NAME, 0, 0));
        co_return;
    }
    // Cell 0 has no cell below it, hence the test. Going from cell 1 to cell 2, cell 1 is turned
    // off here and cell 2 gets the burst, the advance and then the lit state.
    if (rung > 0 && ladder.multiplierCells.hasIndex(rung - 1))
        playState(ladder.multiplierCells[rung - 1].animator, ladder.MULTIPLIER_DEACTIVATE_ANIMATION_NAME);
    if (!ladder.multiplierCells.hasIndex(rung))
        co_return;
    // Refers into the local copy of the ladder, so it stays valid while the two animations are
    // waited for.
    const MultiplierCell& cell = ladder.multiplierCells[rung];
    StartCoroutine(playCellBurstAnimation(ladder, cell, ladder.CELL_BURST_ADVANCE_DELAY));
    // The two states run on the same animator, so the advance has to finish before the lit state
    // starts; started together, the second would cut off the first.
    co_yield StartCoroutine(
        CommonAnimation::playAnimAndWait(cell.animator, ladder.MULTIPLIER_ADVANCE_ANIMATION_NAME, 0, 0));
    co_yield StartCoroutine(
        CommonAnimation::playAnimAndWait(cell.animator, ladder.MULTIPLIER_ACTIVATE_ANIMATION_NAME, 0, 0));
}

// Takes the definition and the cell by value, since callers start it and go on while it waits. An
// advance passes its burst delay, an increase passes 0.
Routine GenericPickemGameCore::playCellBurstAnimation(
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition def, MultiplierCell cell, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    playState(cell.cellBurst, def.CELL_BURST_ANIMATION_NAME);
}

Routine GenericPickemGameCore::increaseMultiplierCellValue(int index)
{
    Audio::play(getSoundMappingByRound(PICKEM_INCREASE_MULTIPLIER_PREFIX));
    const MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* ladder = currentLadder();
    if (!ladder)
        co_return;
    // Lets the cell's animation get under way before the number changes. The ladder is looked up
    // again afterwards, since its entry or its cells may have changed during the wait.
    co_yield RuxoWaitForSeconds(ladder->MULTIPLIER_INCREASE_DELAY);
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* after = currentLadder();
    if (!after || !after->multiplierCells.hasIndex(index))
        co_return;
    // The paytable is keyed by column and holds a list of values by cell: in column 1, cell 2
    // takes the third value of that column. A missing column or a list that is too short is logged
    // and the cell keeps its old value.
    const auto column = after->paytableMultipliers.find(after->horizontalMultiplierIndex);
    if (column == after->paytableMultipliers.end() || !column->second.hasIndex(index)) {
        logError("The multiplier ladder has no value for cell " + std::to_string(index) + " in column "
            + std::to_string(after->horizontalMultiplierIndex) + ".");
        co_return;
    }
    after->multiplierCells[index].setValue(column->second[index]);
}

Routine GenericPickemGameCore::playIncreaseAnimation()
{
    const MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* entry = currentLadder();
    if (!entry)
        co_return;
    const MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition ladder = *entry;
    // Steps through the cells one after another, each in its turn starting the value change, the
    // burst and the animation, then pausing. With 4 cells and a delay of 0.2 they start at 0, 0.2,
    // 0.4 and 0.6, and the routine ends at about 0.8.
    for (int i = 0; i < ladder.multiplierCells.count(); ++i) {
        StartCoroutine(increaseMultiplierCellValue(i));
        // The lit cell gets its own state, so it still stands out while the whole ladder changes.
        // The test uses the vertical index, which an increase doesn't move.
        const std::string& state = i == ladder.verticalMultiplierIndex
            ? ladder.MULTIPLIER_INCREASE_ACTIVE_ANIMATION_NAME
            : ladder.MULTIPLIER_INCREASE_INACTIVE_ANIMATION_NAME;
        StartCoroutine(playCellBurstAnimation(ladder, ladder.multiplierCells[i], 0));
        playState(ladder.multiplierCells[i].animator, state);
        co_yield RuxoWaitForSeconds(ladder.MULTIPLIER_INCREASE_ANIMATION_DELAY);
    }
}

// Started without waiting, so the definition comes by value and is still whole after the delay.
// The box is checked again here because the routine relies on its own copy, not on the caller's
// test.
Routine GenericPickemGameCore::playMultiplierAdvanceRevealCelebrationDealy(
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition multAdvanceDef)
{
    co_yield RuxoWaitForSeconds(multAdvanceDef.MULTIPLIER_ADVANCE_REVEAL_CELEBRATION_DELAY);
    if (multAdvanceDef.advanceWinBox)
        playState(multAdvanceDef.advanceWinBox->component<Animator>(), multAdvanceDef.ADVANCE_WIN_BOX_ANIMATION_NAME);
}

// The counterpart for an increase, with its own delay, box and state; it runs beside the button's
// reveal.
Routine GenericPickemGameCore::playMultiplierIncreaseRevealCelebrationDealy(
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition multAdvanceDef)
{
    co_yield RuxoWaitForSeconds(multAdvanceDef.MULTIPLIER_INCREASE_REVEAL_CELEBRATION_DELAY);
    if (multAdvanceDef.increaseWinBox)
        playState(multAdvanceDef.increaseWinBox->component<Animator>(), multAdvanceDef.INCREASE_WIN_BOX_ANIMATION_NAME);
}

// Find a number of one group's items to advance; an item of the end group ends the game.

Routine GenericPickemGameCore::findToAdvanceWithCreditsAndBadEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    const PickingRound* round = getPickingRound();
    if (!pick || !pickData || !round) {
        inputEnabled = true;
        co_return;
    }
    // Copied because the counter objects, the target and the blocking flags are read after several
    // waits.
    const FindDefinition find = round->findDefinition;
    const Shared<PickemPick> pickem = pickData.as<PickemPick>();
    // The group decides the branch. For an outcome that isn't a pick'em there is no group to
    // compare, so such a pick is judged by its credits.
    const std::string group = outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType && pickem ? pickem->groupId : "";
    const int64_t credits = pickData->credits;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const AnimationDefinitions animations = roundRecord(animationDefinitionsByRound);
    if (pick->button)
        playMatchedSceneSounds(pick->button->name());

    // A definition without a find group turns this branch off, and the same goes for the end group
    // below. Without these tests, a missing id could match a pick that has no group.
    if (!find.findGroupId.empty() && find.findGroupId == group) {
        pick->setText(creditsText(credits));
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY);
        playSceneSounds(PlayType::Special1);
        co_yield StartCoroutine(waitForState(pick->animator));
        if (const Ref<SceneObject>* effect = roundEntry(jackpotWinEffects); effect && *effect)
            (*effect)->setActive(true);
        if (roundEntry(sparkleTrailDefinitionsByRound)) {
            co_yield StartCoroutine(doSparkleTrail(nullptr, nullptr, false, -1, std::nullopt));
            StartCoroutine(doPostSparkleTrailEffects(nullptr));
        }
        // Retires the marker for the old count. One with an animator stays visible and plays its
        // animation, one without is hidden. The bounds test allows for fewer markers than items to
        // find.
        if (find.countGos.hasIndex(numFound)) {
            if (const Ref<SceneObject>& old = find.countGos[numFound]) {
                if (const Ref<Animator> animator = old->component<Animator>()) {
                    old->setActive(true);
                    animator->play(find.individualAnimationName);
                } else {
                    old->setActive(false);
                }
            }
        }
        // The first find goes from 0 to 1: marker 0 has just been retired, marker 1 is shown, and
        // the counter plays the state count1. Raising the number earlier would retire the wrong
        // marker.
        ++numFound;
        if (find.countGos.hasIndex(numFound) && find.countGos[numFound])
            find.countGos[numFound]->setActive(true);
        if (find.countAnimator) {
            const std::string state = "count" + std::to_string(numFound);
            // Checked first, so the counter needs no state for a number it doesn't show.
            if (find.countAnimator->hasState(state, 0))
                find.countAnimator->play(state, 0);
        }
        co_yield StartCoroutine(addCredits(credits));
        // With numToFind at 3, the first two finds open input again and the third goes on to the
        // reveal and the advance pause.
        if (numFound < find.numToFind) {
            inputEnabled = true;
            co_return;
        }
        // The reveal starts in either case, and the flag decides whether the scene animations wait
        // for it or play over it.
        const Shared<RuxoCoroutine> reveal = StartCoroutine(revealRemainingPicks());
        if (find.shouldGoodRevealBlock)
            co_yield reveal;
        co_yield StartCoroutine(playSceneAnimations(animations.animations, PlayType::PostGoodReveal, 0));
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        co_return;
    }
    if (!find.endGroupId.empty() && find.endGroupId == group) {
        // An item of the end group may still pay. The text is set before the state plays, and the
        // credits are added after it.
        if (credits > 0)
            pick->setText(creditsText(credits));
        playState(pick->animator, names.REVEAL_PICKED_END_ANIM_NAME);
        playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays.REVEAL_BAD_SOUND_DELAY);
        co_yield StartCoroutine(waitForState(pick->animator));
        if (credits > 0)
            co_yield StartCoroutine(addCredits(credits));
        // This stage ends the game itself, before the pick's end check would write the game-over line, so it writes
        // the line here: the player reads it over the reveal of the rest, as after any other ending.
        setMessagingToGameOver();
        const Shared<RuxoCoroutine> reveal = StartCoroutine(revealRemainingPicks());
        if (find.shouldBadRevealBlock)
            co_yield reveal;
        co_yield StartCoroutine(playSceneAnimations(animations.animations, PlayType::PostBadReveal, 0));
        playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays.REVEAL_BAD_VO_SOUND_DELAY);
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_END_GAME_DUR);
        // Raised directly before endTheGame, after the reveals, the animations and the pause,
        // because this branch finishes the game itself.
        hasGameEnded = true;
        co_yield StartCoroutine(endTheGame());
        co_return;
    }
    // An item outside both groups that pays nothing has no state to show, so the player simply
    // picks again.
    if (credits <= 0) {
        inputEnabled = true;
        co_return;
    }
    // Plain credits neither count as a find nor end the game; once they are paid, input opens for
    // the next pick.
    pick->setText(creditsText(credits));
    playState(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
    playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
    playRevealSound(PICKEM_PICK_CREDITS_VO_MAPPING_PREFIX, delays.REVEAL_CREDITS_VO_SOUND_DELAY);
    playSceneSounds(PlayType::Credits);
    co_yield StartCoroutine(waitForState(pick->animator));
    co_yield StartCoroutine(addCredits(credits));
    inputEnabled = true;
}

void GenericPickemGameCore::findToAdvanceWithCreditsAndBadEndRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    pickData = getNextReveal();
    const PickingRound* round = getPickingRound();
    if (!pickData || !pick || !round)
        return;
    // A reference is enough here, as the method has no waits and uses the definition right away.
    const FindDefinition& find = round->findDefinition;
    const Shared<PickemPick> pickem = pickData.as<PickemPick>();
    const std::string group = outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType && pickem ? pickem->groupId : "";
    const int64_t credits = pickData->credits;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    if (group == find.findGroupId) {
        pick->setText(creditsText(credits));
        playState(pick->animator, names.REVEAL_UNPICKED_SPECIAL1_ANIM_NAME);
    } else if (group == find.endGroupId) {
        if (credits > 0)
            pick->setText(creditsText(credits));
        playState(pick->animator, names.REVEAL_UNPICKED_END_ANIM_NAME);
    } else if (credits > 0) {
        pick->setText(creditsText(credits));
        playState(pick->animator, names.REVEAL_UNPICKED_CREDITS_ANIM_NAME);
    } else {
        return;
    }
    playNotChosenAudio(true, CURRENT_ROUND);
}

// A pick that chooses how many picks the next round has, and with them its outcome.

int GenericPickemGameCore::getNumPicksFromPickData(const CorePickData& cpd)
{
    // The order is what gives the numbers: the entry at index 0 stands for 5, so new endings must
    // follow without a gap. An outcome name that ends in _7 or seven matches at index 2 and gives
    // 5 + 2 = 7; a name that matches none gives 0.
    static constexpr std::pair<const char*, const char*> endings[] = {
        {"five", "_5"}, {"six", "_6"}, {"seven", "_7"}, {"eight", "_8"}, {"nine", "_9"}, {"ten", "_10"}};
    for (int i = 0; i < static_cast<int>(std::size(endings)); ++i) {
        if (CommonText::FastEndsWith(cpd.bonusGame, endings[i].first)
            || CommonText::FastEndsWith(cpd.bonusGame, endings[i].second))
            return 5 + i;
    }
    return 0;
}

Routine GenericPickemGameCore::pickNumPicksButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    // Input and glows are switched off before the pick is taken, so a second touch can't start
    // while the first is being handled.
    inputEnabled = false;
    showPickemGlows(false);
    currentPickIndex = getButtonIndex(pickButton);
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    if (!pick || !pickData) {
        inputEnabled = true;
        co_return;
    }
    // Kept because the outcome's name is needed twice: for the number of picks now and for setting
    // up the next stage after the waits.
    const Shared<CorePickData> entry = pickData;
    // The count is read from the end of the very name that initStage gets below, which keeps the
    // number shown in step with the outcome that is played.
    currentNumPicks = getNumPicksFromPickData(*entry);
    pick->setText(CommonText::formatNumber(currentNumPicks), NUMBER_TEXT);
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
    playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
    playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY);
    co_yield StartCoroutine(waitForState(pick->animator));
    // The leftovers are shown before the stage changes, while their buttons still belong to this
    // round.
    co_yield StartCoroutine(revealRemainingPicks());
    co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
    continueToNextStage(false);
    initStage(entry->bonusGame);
}

void GenericPickemGameCore::pickNumPicksRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    // Kept in a local, so unlike most of the reveal methods this one leaves pickData alone. The
    // number is worked out by the same name endings as for the pressed button.
    const Shared<CorePickData> reveal = getNextReveal();
    if (!reveal || !pick)
        return;
    pick->setText(CommonText::formatNumber(getNumPicksFromPickData(*reveal)), NUMBER_TEXT);
    playState(pick->animator, roundRecord(animationNamesByRound).REVEAL_UNPICKED_SPECIAL1_ANIM_NAME);
    playNotChosenAudio(true, currentStage);
}

// Credits and multipliers: a multiplier raises the running multiplier, by which every later credit is multiplied.

Routine GenericPickemGameCore::creditsAndMultipliersButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    inputEnabled = false;
    showPickemGlows(false);
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    if (!pick || !pickData) {
        inputEnabled = true;
        co_return;
    }
    const Shared<CorePickData> entry = pickData;
    const Ref<Label>* labelEntry = roundEntry(currentMultiplierLabels);
    // A round without a label still raises the multiplier; the trails and the text are what it
    // goes without.
    const Ref<Label> label = labelEntry ? *labelEntry : nullptr;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const SparkleTrailDefinition* trailEntry = roundEntry(sparkleTrailDefinitionsByRound);
    // An optional copy, so the trail's settings can be read after the waits without going back to
    // the table.
    const std::optional<SparkleTrailDefinition> trail =
        trailEntry ? std::optional<SparkleTrailDefinition>(*trailEntry) : std::nullopt;
    const float preAddWait = trail ? trail->POST_TRAIL_PRE_ADD_WAIT : 0;

    // A pick may carry a multiplier and credits. The multiplier is dealt with first, and the
    // credits are then paid below at the raised value.
    if (entry->multiplier != 0) {
        playState(pick->animator, names.REVEAL_PICKED_MULTIPLIER_ANIM_NAME);
        playRevealSound(PICKEM_PICK_MULTIPLIER_MAPPING_PREFIX, delays.REVEAL_MULTIPLIER_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_MULTIPLIER_VO_MAPPING_PREFIX, delays.REVEAL_MULTIPLIER_VO_SOUND_DELAY);
        co_yield StartCoroutine(waitForState(pick->animator));
        if (label) {
            // The trail starts either at the multiplier's own text or at the button as a whole, as
            // the trail's definition asks.
            const Ref<SceneObject> start =
                trail && trail->shouldUseMultiplierTextLocationForStart ? objectOf(pick->multiplierLabel) : pickButton;
            co_yield StartCoroutine(doSparkleTrail(start, objectOf(label), false, -1, std::nullopt));
            if (preAddWait > 0)
                co_yield RuxoWaitForSeconds(preAddWait);
        }
        // Added, not multiplied, and after the trail has arrived: a running 1 and a pick of 2 give
        // 3. Later credits in the round use the 3.
        currentMultiplier += entry->multiplier;
        if (label)
            label->setText(Localize::text("{0}X", currentMultiplier));
        if (const AnimationDefinitions* animations = roundEntry(animationDefinitionsByRound)) {
            // The state's name ends in the new multiplier, so at 3 a rule plays its ANIM_NAME
            // followed by 3. Animators used by such a rule need a state for the values that can be
            // reached.
            for (const AnimationDefinition& rule : animations->animations) {
                if (rule.playType == PlayType::OnIncrementMultiplier && rule.animator)
                    rule.animator->play(rule.ANIM_NAME + std::to_string(currentMultiplier));
            }
        }
        // The button first showed its multiplier and now turns into the credits it also holds, so
        // it gets a state of its own instead of the usual credits reveal.
        if (entry->credits != 0) {
            co_yield RuxoWaitForSeconds(waits.WAIT_TO_CHANGE_MULTIPLIER_TO_CREDITS);
            PickGameButtonData::setLabelText(pick->revealNumberLabel, creditsText(entry->credits));
            playState(pick->animator, names.CHANGE_MULTIPLIER_TO_CREDITS_ANIM_NAME);
            playRevealSound(CHANGE_MULTIPLIER_TO_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
            co_yield StartCoroutine(waitForState(pick->animator));
        }
    } else if (entry->credits != 0) {
        PickGameButtonData::setLabelText(pick->revealNumberLabel, creditsText(entry->credits));
        playState(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
        playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_CREDITS_VO_MAPPING_PREFIX, delays.REVEAL_CREDITS_VO_SOUND_DELAY);
        co_yield StartCoroutine(waitForState(pick->animator));
    }

    // Read after the multiplier may have been raised. A pick with multiplier 2 and 100 credits, at
    // a running 1, pays 100 × 3 = 300; a pick with a multiplier alone gives 0 and skips the
    // payout.
    const int64_t total = entry->credits * currentMultiplier;
    if (total > 0) {
        // At a multiplier of 1 the total equals the amount already shown, so there is no trail and
        // no change of text.
        if (currentMultiplier >= 2 && label) {
            if (trail && trail->SPARKLE_TRAIL_WAIT_1 > 0)
                co_yield RuxoWaitForSeconds(trail->SPARKLE_TRAIL_WAIT_1);
            const Ref<SceneObject> end =
                trail && trail->shouldUseValueTextLocationForEnd ? objectOf(pick->revealNumberLabel) : pickButton;
            // Runs from the label to the pick, the reverse of the trail for a multiplier. The text
            // changes to the total once it has arrived.
            co_yield StartCoroutine(doSparkleTrail(objectOf(label), end, false, 0, std::nullopt));
            if (preAddWait > 0)
                co_yield RuxoWaitForSeconds(preAddWait);
            PickGameButtonData::setLabelText(pick->revealNumberLabel, creditsText(total));
            if (trail && trail->SPARKLE_TRAIL_WAIT_2 > 0)
                co_yield RuxoWaitForSeconds(trail->SPARKLE_TRAIL_WAIT_2);
        }
        co_yield StartCoroutine(addCredits(total));
    }
    // Input opens in any case, but the glows come back just when picks are left.
    inputEnabled = true;
    if (currentNumPicks > 0)
        showPickemGlows(true);
}

void GenericPickemGameCore::creditsAndMultipliersRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    const Shared<CorePickData> reveal = getNextReveal();
    if (!reveal || !pick)
        return;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    // A multiplier hides the credits of the same entry here. Credits are shown at their base
    // amount, and an entry without either leaves the button unturned and silent.
    if (reveal->multiplier >= 1) {
        playState(pick->animator, names.REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME);
    } else if (reveal->credits <= 0) {
        return;
    } else {
        pick->setText(creditsText(reveal->credits), NUMBER_TEXT);
        playState(pick->animator, names.REVEAL_UNPICKED_CREDITS_ANIM_NAME);
    }
    playNotChosenAudio(true, CURRENT_ROUND);
}

// A single pick of a wheel's round: credits that advance, the end, or the win worth all the others together.

bool GenericPickemGameCore::isCollectAll(const WheelPick& currentPickem, int index)
{
    // An index outside the list is no match, so callers needn't check it first.
    if (!currentPickem.wins.hasIndex(index))
        return false;
    int64_t others = 0;
    for (int i = 0; i < currentPickem.wins.count(); ++i) {
        if (i != index)
            others += currentPickem.wins[i]->credits;
    }
    // The win equals the sum of the others: among 100, 200, 300 and 600, the 600 matches, since
    // the rest add up to 600, while 300 is compared with 900 and fails. Nothing marks such a win
    // in the data, so the amounts alone decide.
    return currentPickem.wins[index]->credits == others;
}

int64_t GenericPickemGameCore::findCollectAllAmount(const WheelPick& currentPickem)
{
    // Returns the first match. Two wins can match together just when the others add up to zero,
    // and then their amounts are equal, so the result is the same. Zero means there is none, which
    // is why callers test for more than zero.
    for (int i = 0; i < currentPickem.wins.count(); ++i) {
        if (isCollectAll(currentPickem, i))
            return currentPickem.wins[i]->credits;
    }
    return 0;
}

Routine GenericPickemGameCore::singlePickAdvanceWithCreditsOrCollectAllOrBadEnd(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    // Reset for the press, because the reveal method reads it to choose between won and unpicked
    // states.
    wonAllCredits = false;
    const Shared<WheelPick> entry = pickData.as<WheelPick>();
    if (!pick || !entry) {
        if (pickData && !entry)
            logError("SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd needs a wheel outcome.");
        inputEnabled = true;
        co_return;
    }
    const int64_t credits = entry->credits;
    // Worked out once from the full list of wins and stored, so the reveal method can recognise
    // the collect-all among the leftovers.
    collectAllCreditTotal = findCollectAllAmount(*entry);
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const AnimationDefinitions animations = roundRecord(animationDefinitionsByRound);

    // The test for an amount above zero keeps the value 0, which means there is no such win, from
    // matching a pick without credits.
    if (entry->canContinue && collectAllCreditTotal > 0 && credits == collectAllCreditTotal) {
        wonAllCredits = true;
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        Audio::play(getSoundMappingByRound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX));
        playRevealSound(PICKEM_PICK_REVEAL_ADVANCE_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
    } else if (entry->canContinue) {
        if (credits > 0) {
            pick->setNumberText(creditsText(credits));
            playState(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
            playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
            playSceneSounds(PlayType::Credits);
        }
    } else {
        playState(pick->animator, names.REVEAL_PICKED_END_ANIM_NAME);
        playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays.REVEAL_BAD_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays.REVEAL_BAD_VO_SOUND_DELAY);
    }
    co_yield StartCoroutine(waitForState(pick->animator));
    // Gathers the leftovers up front, one fewer than the buttons since one was pressed: 4 buttons
    // give at most 3. With the whole list at hand, the reveal method can choose their order
    // instead of taking them as they come.
    for (int i = 0; i < getButtonLengthInRound() - 1; ++i) {
        if (const Shared<CorePickData> reveal = getNextReveal())
            remainingReveals.push_back(reveal);
    }

    // An ordinary win is paid first and the leftovers follow.
    if (credits > 0 && !wonAllCredits) {
        co_yield StartCoroutine(addCredits(credits));
        co_yield StartCoroutine(revealRemainingPicks());
    } else if (credits > 0) {
        // The credit items are shown as won first; the rollup waits for them, and the blanks follow behind it.
        revealingCredits = true;
        const Shared<RuxoCoroutine> reveal = StartCoroutine(revealRemainingPicks());
        // Leaves as soon as the credit items are done. The test for a finished reveal is the way
        // out if the flag was never cleared, for example because no leftover was shown.
        while (revealingCredits && !reveal->isFinished())
            co_yield nextFrame;
        revealingCredits = false;
        // Holds the blanks back while the total rolls up. It must be resumed after the payout, or
        // the remaining buttons would stay closed.
        reveal->setPaused(true);
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ROLLUP);
        co_yield StartCoroutine(addCredits(credits));
        reveal->setPaused(false);
    }

    // No entries left means no further round, so the advance and the opening of input are skipped.
    if (getNumEntries() < 1)
        co_return;
    playSceneSounds(PlayType::Advance);
    StartCoroutine(playSceneAnimations(animations.animations, PlayType::Advance, 0));
    co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
    continueToNextStage(false);
    initStage();
    inputEnabled = true;
}

void GenericPickemGameCore::singlePickAdvanceWithCreditsOrCollectAllOrBadEndRevealRemainingPick(
    const Shared<PickGameButtonData>& pick)
{
    if (remainingReveals.empty() || !pick)
        return;
    // Takes the first leftover that can continue and falls back to the last one in the list. With
    // a blank, 100 and a blank, index 1 is shown first and the blanks follow, an order the
    // collect-all rollup depends on.
    int chosen = remainingReveals.count() - 1;
    for (int i = 0; i < remainingReveals.count(); ++i) {
        const Shared<WheelPick> reveal = remainingReveals[i].as<WheelPick>();
        if (reveal && reveal->canContinue) {
            chosen = i;
            break;
        }
    }
    pickData = remainingReveals[chosen];
    const Shared<WheelPick> reveal = pickData.as<WheelPick>();
    const bool canContinue = reveal && reveal->canContinue;
    const int64_t credits = pickData->credits;
    // Compared with the total stored at the press, by the same test as for the pressed button.
    const bool isTheCollectAll = canContinue && collectAllCreditTotal > 0 && credits == collectAllCreditTotal;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    if (isTheCollectAll) {
        playState(pick->animator, names.REVEAL_UNPICKED_SPECIAL1_ANIM_NAME);
    } else if (canContinue) {
        if (credits > 0)
            pick->setText(creditsText(credits), NUMBER_TEXT);
        // After a collect-all the other credit items were won too, so they get the picked state
        // although nobody touched them.
        playState(pick->animator,
            wonAllCredits ? names.REVEAL_PICKED_CREDITS_ANIM_NAME : names.REVEAL_UNPICKED_CREDITS_ANIM_NAME);
    } else {
        playState(pick->animator, names.REVEAL_UNPICKED_END_ANIM_NAME);
    }
    playNotChosenAudio(true, CURRENT_ROUND);
    // Removed so that the next call chooses from what is left, and before the search below, which
    // must not count the item just shown.
    remainingReveals.removeAt(chosen);

    const bool moreCredits = std::ranges::any_of(remainingReveals, [](const Shared<CorePickData>& left) {
        const Shared<WheelPick> wheel = left.as<WheelPick>();
        return wheel && wheel->canContinue;
    });
    // The flag stays up only while credit items are still to come. After a collect-all with 100,
    // 200 and a blank left, it stays up after the 100 and drops after the 200, which starts the
    // rollup before the blank is shown.
    const bool wasCredits = credits > 0 && credits != collectAllCreditTotal;
    if (!(wasCredits && moreCredits))
        revealingCredits = false;
}

} // namespace casino
