/*
 * Flies a sparkle from a picked item to a fixed target when the item is clicked. The click hook
 * passes both ends to doSparkleTrail, which places the trail, tweens it, plays the arrival
 * effects, waits and then hides it. One trail object is made on first use and reused for later
 * picks, so its position and particles carry over from one flight to the next. The derived module
 * changes just the condition for running, not the flight.
 */
#include "bonus/modular/modules/trails/ChallengeGameSparkleTrailModule.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(ChallengeGameSparkleTrailModule, PickingGameModule);
REGISTER_COMPONENT(ChallengeGameIncreasePicksSparkleTrailModule, ChallengeGameSparkleTrailModule);

namespace {

// Plays the first state of the list and ignores the rest. A trail without an animator, an empty
// list or an empty first name leaves it as it is. It doesn't wait for the animation.
void playFirstOf(const Ref<SceneObject>& trail, const List<std::string>& states)
{
    const Ref<Animator> animator = trail->component<Animator>();
    if (animator && !states.empty() && !states[0].empty())
        animator->play(states[0]);
}

} // namespace

void ChallengeGameSparkleTrailModule::describe(Description<ChallengeGameSparkleTrailModule>& type)
{
    using M = ChallengeGameSparkleTrailModule;
    type.field("sparkleTrailTemplate", &M::sparkleTrailTemplate)
        .field("targetEndGO", &M::targetEndGO)
        .field("targetBurst", &M::targetBurst)
        .field("shouldActivate", &M::shouldActivate)
        .field("shouldClearParticlesWhenTurnedOff", &M::shouldClearParticlesWhenTurnedOff)
        .field("START_AUDIO", &M::START_AUDIO)
        .field("END_AUDIO", &M::END_AUDIO)
        .field("SPARKLE_TRAIL_START_ANIMS", &M::SPARKLE_TRAIL_START_ANIMS)
        .field("SPARKLE_TRAIL_END_ANIMS", &M::SPARKLE_TRAIL_END_ANIMS)
        .field("easeType", &M::easeType)
        .field("SPARKLE_DURATION", &M::SPARKLE_DURATION)
        .field("WAIT_AFTER_SPARKLE_TIME", &M::WAIT_AFTER_SPARKLE_TIME);
}

Routine ChallengeGameSparkleTrailModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // Without a template the whole effect is skipped, sounds and burst included.
    if (!sparkleTrailTemplate)
        co_return;
    // With these arguments the trail takes the z of the item and then of the target, and the burst
    // keeps its template's local position.
    co_yield StartCoroutine(doSparkleTrail(pickItem->sceneObject(), targetEndGO, false, 0, false));
}

Routine ChallengeGameSparkleTrailModule::doSparkleTrail(Ref<SceneObject> startPos, Ref<SceneObject> endPos,
    bool ignoreZValue, int soundPostfix, bool positionBurstAtTrailEnd)
{
    Audio::play(Audio::soundMap(START_AUDIO));
    // The copy is kept beside its module: at the scene's root it would be drawn at the world's scale rather than
    // the board's, and outlive the bonus that made it.
    if (!sparkleTrailInstance)
        sparkleTrailInstance = instantiate(sparkleTrailTemplate, transform());
    // When shouldActivate is off, the trail's active state is left alone both here and at the end.
    if (shouldActivate)
        sparkleTrailInstance->setActive(true);
    const Ref<Transform> trail = sparkleTrailInstance->transform();
    const Vec3 from = startPos->transform()->position();
    // For an item at z -5 and a trail at z -20, ignoreZValue keeps the trail at -20; otherwise it
    // moves to -5.
    trail->setPosition(from.withZ(ignoreZValue ? trail->position().z : from.z));
    playFirstOf(sparkleTrailInstance, SPARKLE_TRAIL_START_ANIMS);
    const Vec3 to = endPos->transform()->position();
    // The trail already stands at its start, so with ignoreZValue the flight stays at one depth.
    const Vec3 end = to.withZ(ignoreZValue ? trail->position().z : to.z);
    // The trail is reused, so particles of an earlier flight are cleared after the jump to the new
    // start and before the tween. Despite the flag's name, nothing is cleared when the trail is
    // turned off.
    if (shouldClearParticlesWhenTurnedOff) {
        for (const Ref<Particles>& particles : sparkleTrailInstance->componentsInChildren<Particles>())
            particles->clear(false);
    }
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(sparkleTrailInstance, end, {.time = SPARKLE_DURATION, .ease = easeType}));
    playFirstOf(sparkleTrailInstance, SPARKLE_TRAIL_END_ANIMS);
    Audio::play(Audio::soundMap(END_AUDIO));
    if (targetBurst) {
        const Ref<SceneObject> burst = instantiate(targetBurst);
        burst->setActive(true);
        // Read before the change of parent and written back after it, so that the template's
        // values apply relative to gameParent. A burst with local position (0, 2, 0) ends up at
        // (0, 2, 0) under the new parent.
        const Vec3 localPosition = burst->transform()->localPosition();
        const Vec3 localScale = burst->transform()->localScale();
        burst->transform()->setParent(roundVariantParent->gameParent->transform());
        if (positionBurstAtTrailEnd)
            burst->transform()->setPosition(end);
        else
            burst->transform()->setLocalPosition(localPosition);
        burst->transform()->setLocalScale(localScale);
    }
    // The trail stays visible during this pause, and a caller that yields on the routine waits
    // through it too.
    co_yield StartCoroutine(waitAfterSparkleEffects());
    if (shouldActivate)
        sparkleTrailInstance->setActive(false);
}

Routine ChallengeGameSparkleTrailModule::waitAfterSparkleEffects()
{
    co_yield RuxoWaitForSeconds(WAIT_AFTER_SPARKLE_TIME);
}

// A missing entry counts as no extra picks, so the click hook isn't requested for it. An entry
// with 0 extra picks is refused as well, and one with 2 is accepted.
bool ChallengeGameIncreasePicksSparkleTrailModule::shouldHandle(
    const Shared<ModularChallengeGameOutcomeEntry>& pickData) const
{
    return pickData && pickData->additonalPicks() > 0;
}

} // namespace casino
