// What a pick shows: the sparkle trail and its effects, and the reveals of each kind of content.
#include "bonus/BonusGamePresenter.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PickGameButtonDataFlags.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"
#include "core/animation/CommonAnimation.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

namespace {

// Shows and sounds the result of a pick. The picked reveals are routines: they write the pick's
// text, play an animator state and sounds chosen by round, then hold the caller for the pick
// animation's duration. The unpicked ones return at once and end with the not-chosen sound. The
// sparkle trail runs apart from these, flying one configured object to its target and starting the
// reveal effect on arrival, which stopRevealEffects later ends. Settings come from roundEntry,
// whose null result is answered by a default or by doing nothing.
constexpr auto NUMBER_TEXT = PickGameButtonDataFlags::Number | PickGameButtonDataFlags::GrayNumber;

/// The trail keeps its own depth when asked to, so that it stays in front of what it flies over.
Vec3 trailPlace(const Ref<SceneObject>& target, const Ref<SceneObject>& trail, bool keepsDepth)
{
    const Vec3 place = target->transform()->position();
    // With the target at depth 5 and the trail at depth -10, keeping depth gives the target's x
    // and y with -10; otherwise the result is the target's own position.
    return {place.x, place.y, keepsDepth ? trail->transform()->position().z : place.z};
}

} // namespace

// A null animator or an empty state name does nothing. The reveals rely on this: they pass an
// empty name when the round has no animation names.
void GenericPickemGameCore::playState(const Ref<Animator>& animator, const std::string& state)
{
    if (animator && !state.empty())
        animator->play(state);
}

// A non-empty override is played as the key itself and skips the round lookup; an empty one means
// the key is mapped from the prefix.
void GenericPickemGameCore::playRevealSound(const std::string& prefix, float delay, const std::string& overrideKey)
{
    Audio::play(overrideKey.empty() ? getSoundMappingByRound(prefix) : overrideKey, 1, 0, delay);
}

// Null start or end objects fall back to those in the round's definition. The routine ends before
// touching the scene if the definition, the sparkle object or either end point is absent, so
// callers may run it for rounds without a trail.
Routine GenericPickemGameCore::doSparkleTrail(Ref<SceneObject> startPos, Ref<SceneObject> endPos, bool ignoreZValue,
    int soundPostfix, std::optional<RevealDefinition> overrideRevealEffect)
{
    const SparkleTrailDefinition* trail = roundEntry(sparkleTrailDefinitionsByRound);
    if (!trail)
        co_return;
    const Ref<SceneObject> start = startPos ? startPos : trail->startPos;
    const Ref<SceneObject> end = endPos ? endPos : trail->endPos;
    const Ref<SceneObject> sparkle = trail->instancedSparkleTrailByRound;
    if (!sparkle || !start || !end)
        co_return;
    // This pairs with the switch-off at the end of the routine. Without the flag, the object's
    // active state is left as it was found.
    if (trail->shouldActivate)
        sparkle->setActive(true);
    // Either the caller or the round's definition is enough to keep the trail's own depth; neither
    // can veto the other.
    const bool keepsDepth = ignoreZValue || trail->ignoreZValue;
    sparkle->transform()->setPosition(trailPlace(start, sparkle, keepsDepth));
    const Ref<Animator> animator = sparkle->component<Animator>();
    playState(animator, trail->INSTANCED_SPARKLE_TRAIL_ANIMATION_NAME_BY_ROUND);
    const SoundDelaysDefinition* delays = roundEntry(soundDelaysByRound);
    // An empty list turns both trail sounds off. A list that merely has no entry for this round
    // still plays them, with a delay of 0.
    if (!soundDelaysByRound.empty()) {
        Audio::play(
            getSoundMappingByRoundAndIndex(MULTIPLIER_SPARKLE_TRAIL_TRAVEL_MAPPING_PREFIX, CURRENT_ROUND, soundPostfix),
            1, 0, delays ? delays->MULTIPLIER_SPARKLE_TRAIL_TRAVEL_SOUND_DELAY : 0);
    }
    // The goal is fixed before the flight, so a target that moves meanwhile is not followed. When
    // depth is kept, it is read from the sparkle itself, which makes the flight stay at one depth.
    const Vec3 goal = trailPlace(end, sparkle, keepsDepth);
    // Clearing comes after the jump to the start position and before the move, so particles left
    // from an earlier flight do not show during this one. Inactive children are included.
    if (trail->shouldClearParticlesWhenTurnedOff) {
        for (const Ref<Particles>& particles : sparkle->componentsInChildren<Particles>(Include::Inactive))
            particles->clear();
    }
    // Everything below waits for the tween, because the reveal effect and the arrival sound belong
    // to the moment the trail lands.
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(sparkle, goal, {.time = trail->SPARKLE_TRAIL_DUR, .ease = trail->easeType}));

    const RevealDefinition* own = roundEntry(revealEffectDefinitionsByRound);
    // An override is considered only if the round has an effect of its own; a round without one
    // shows nothing here, whatever the caller passes.
    if (own && own->instancedRevealEffect) {
        const RevealDefinition& used = overrideRevealEffect ? *overrideRevealEffect : *own;
        if (used.instancedRevealEffect) {
            if (used.SHOULD_USE_POSITION_OFFSET)
                used.instancedRevealEffect->transform()->setPosition(goal + own->POSITION_OFFSET);
            playState(used.instancedRevealEffect->component<Animator>(), used.INSTANCED_REVEAL_EFFECT_ANIMATION_NAME);
        }
    }
    playState(animator, trail->INSTANCED_SPARKLE_TRAIL_END_ANIMATION_NAME_BY_ROUND);
    if (!soundDelaysByRound.empty()) {
        Audio::play(
            getSoundMappingByRoundAndIndex(MULTIPLIER_SPARKLE_TRAIL_ARRIVE_MAPPING_PREFIX, CURRENT_ROUND, soundPostfix),
            1, 0, delays ? delays->MULTIPLIER_SPARKLE_TRAIL_ARRIVE_SOUND_DELAY : 0);
    }
    if (trail->shouldActivate)
        sparkle->setActive(false);
}

// A wait of zero or less finishes without yielding, so rounds that set none add no pause.
Routine GenericPickemGameCore::waitAfterSparkleEffects()
{
    const SparkleTrailDefinition* trail = roundEntry(sparkleTrailDefinitionsByRound);
    if (trail && trail->SPARKLE_TRAIL_WAIT_1 > 0)
        co_yield RuxoWaitForSeconds(trail->SPARKLE_TRAIL_WAIT_1);
}

// Runs in two steps, the effect object first and the pick's animation after it. Either may be
// absent: a null effect skips its wait as well, and a null pickAnimator skips the animation.
Routine GenericPickemGameCore::doPostSparkleTrailEffects(Ref<Animator> pickAnimator)
{
    const PostSparkleTrailEffectsDefinition* effects = roundEntry(postSparkleTrailEffectsByRound);
    if (!effects)
        co_return;
    // The definition is copied because its values are used again after the waits, when the round's
    // entry might have been changed.
    const PostSparkleTrailEffectsDefinition effect = *effects;
    if (effect.postSparkleTrailEffect) {
        effect.postSparkleTrailEffect->setActive(true);
        co_yield RuxoWaitForSeconds(effect.LENGTH_OF_EFFECT);
        effect.postSparkleTrailEffect->setActive(false);
    }
    if (pickAnimator)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pickAnimator, effect.animationName, 0, 0));
}

// Only the round's own effect gets its end state. An override effect that was handed to
// doSparkleTrail is not touched here.
void GenericPickemGameCore::stopRevealEffects()
{
    const RevealDefinition* reveal = roundEntry(revealEffectDefinitionsByRound);
    if (reveal && reveal->instancedRevealEffect)
        playState(
            reveal->instancedRevealEffect->component<Animator>(), reveal->INSTANCED_END_REVEAL_EFFECT_ANIMATION_NAME);
}

// The pick is taken by value so that the routine shares ownership of it while suspended. The wait
// at the end covers the pick's own animator only.
Routine GenericPickemGameCore::revealPickedCredits(Shared<PickGameButtonData> pick, int64_t credits)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    const SoundDelaysDefinition* delays = roundEntry(soundDelaysByRound);
    const PickSoundOverrides* overrides = roundEntry(soundOverridesByRound);
    // The amount shown is the result of paidFor, not the raw credits. The flags address the normal
    // and the gray number text together, so both hold the same value.
    pick->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true), NUMBER_TEXT);
    playState(pick->animator, names ? names->REVEAL_PICKED_CREDITS_ANIM_NAME : "");
    playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays ? delays->REVEAL_CREDITS_SOUND_DELAY : 0,
        overrides ? overrides->CREDITS_SOUND_NAME : "");
    playRevealSound(PICKEM_PICK_CREDITS_VO_MAPPING_PREFIX, delays ? delays->REVEAL_CREDITS_VO_SOUND_DELAY : 0,
        overrides ? overrides->CREDITS_VO_NAME : "");
    // Started without yielding, so scene animations run beside the pick's animation and can
    // outlast this reveal, even those whose rule asks to block.
    StartCoroutine(playSceneAnimations(PlayType::Credits, 0));
    playSceneSounds(PlayType::Credits);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
}

// Does not wait, so a caller can set its own pace when opening the remaining picks. The sound is
// dropped while the player is skipping.
void GenericPickemGameCore::revealUnpickedCredits(const Shared<PickGameButtonData>& pick, int64_t credits)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    pick->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true), NUMBER_TEXT);
    playState(pick->animator, names ? names->REVEAL_UNPICKED_CREDITS_ANIM_NAME : "");
    playNotChosenAudio(true, currentStage);
}

// The multiplier label and the number text are written independently. A multiplier of 0, an empty
// key or a missing label leaves the label as it was, and credits of 0 leave the number as it was.
Routine GenericPickemGameCore::revealPickedMultiplier(
    Shared<PickGameButtonData> pick, std::string locKey, int64_t multiplier, int64_t credits)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    const SoundDelaysDefinition* delays = roundEntry(soundDelaysByRound);
    if (!locKey.empty() && multiplier > 0 && pick->multiplierLabel)
        pick->multiplierLabel->setText(Localize::text(locKey, multiplier));
    if (credits != 0)
        pick->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true), NUMBER_TEXT);
    playState(pick->animator, names ? names->REVEAL_PICKED_MULTIPLIER_ANIM_NAME : "");
    playRevealSound(PICKEM_PICK_MULTIPLIER_MAPPING_PREFIX, delays ? delays->REVEAL_MULTIPLIER_SOUND_DELAY : 0);
    playRevealSound(PICKEM_PICK_MULTIPLIER_VO_MAPPING_PREFIX, delays ? delays->REVEAL_MULTIPLIER_VO_SOUND_DELAY : 0);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
}

// The label is written under the same three conditions as in the picked reveal, so an unopened
// pick without a usable multiplier keeps its text but still animates.
void GenericPickemGameCore::revealUnpickedMultiplier(
    const Shared<PickGameButtonData>& pick, const std::string& locKey, int64_t multiplier)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    if (multiplier > 0 && !locKey.empty() && pick->multiplierLabel)
        pick->multiplierLabel->setText(Localize::text(locKey, multiplier));
    playState(pick->animator, names ? names->REVEAL_UNPICKED_MULTIPLIER_ANIM_NAME : "");
    playNotChosenAudio(true, currentStage);
}

// Here the credits are formatted as a plain number, without the paidFor and currency conversion of
// the credit reveals. Zero or less leaves the text alone.
Routine GenericPickemGameCore::revealPickedSpecial1(Shared<PickGameButtonData> pick, int64_t credits)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    const SoundDelaysDefinition* delays = roundEntry(soundDelaysByRound);
    const PickSoundOverrides* overrides = roundEntry(soundOverridesByRound);
    if (credits > 0)
        pick->setText(CommonText::formatNumber(credits), NUMBER_TEXT);
    playState(pick->animator, names ? names->REVEAL_PICKED_SPECIAL1_ANIM_NAME : "");
    playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays ? delays->REVEAL_SPECIAL1_SOUND_DELAY : 0,
        overrides ? overrides->SPECIAL1_SOUND_NAME : "");
    playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays ? delays->REVEAL_SPECIAL1_VO_SOUND_DELAY : 0,
        overrides ? overrides->SPECIAL1_VO_NAME : "");
    playSceneSounds(PlayType::Special1);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
}

// Uses the same plain number format as the picked form, so both show equal values alike.
void GenericPickemGameCore::revealUnpickedSpecial1(const Shared<PickGameButtonData>& pick, int64_t credits)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    if (credits > 0)
        pick->setText(CommonText::formatNumber(credits), NUMBER_TEXT);
    playState(pick->animator, names ? names->REVEAL_UNPICKED_SPECIAL1_ANIM_NAME : "");
    playNotChosenAudio(true, currentStage);
}

// The text is set after the state is started, but nothing yields in between, so both happen in the
// same step. Credits of zero or less leave the text alone.
Routine GenericPickemGameCore::revealPickedBadEnd(Shared<PickGameButtonData> pick, int64_t credits)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    const SoundDelaysDefinition* delays = roundEntry(soundDelaysByRound);
    playState(pick->animator, names ? names->REVEAL_PICKED_END_ANIM_NAME : "");
    if (credits > 0)
        pick->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true), NUMBER_TEXT);
    playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays ? delays->REVEAL_BAD_SOUND_DELAY : 0);
    playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays ? delays->REVEAL_BAD_VO_SOUND_DELAY : 0);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
}

// An amount is written only when positive; the end animation and the not-chosen sound follow in
// either case.
void GenericPickemGameCore::revealUnpickedBadEnd(const Shared<PickGameButtonData>& pick, int64_t credits)
{
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    if (credits > 0)
        pick->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true), NUMBER_TEXT);
    playState(pick->animator, names ? names->REVEAL_UNPICKED_END_ANIM_NAME : "");
    playNotChosenAudio(true, currentStage);
}

// Input is switched off first and is still off on return, so the caller has to enable it again
// when the pick is finished. With readEntry false, pickData keeps the entry it already had.
Shared<PickGameButtonData> GenericPickemGameCore::takePick(const Ref<SceneObject>& pickButton, bool readEntry)
{
    inputEnabled = false;
    // The index is read while the button is still in the selectable list, and the pick data is
    // then found by that index rather than by the button.
    const int index = getButtonIndex(pickButton);
    removeButtonFromSelectableList(pickButton);
    const Shared<PickGameButtonData> pick = getPickGameButton(index);
    if (readEntry)
        pickData = getNextEntry();
    return pick;
}

} // namespace casino
