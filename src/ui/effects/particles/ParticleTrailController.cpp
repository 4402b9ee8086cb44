/*
 * Flies a particle trail to a destination, with sounds on the way and an optional effect where it
 * lands. The trail is either an instance from a cache or the template object itself, and that
 * choice decides how it is obtained and released. The shorter animateParticleTrail() finds the
 * starting point and hands over to the longer one, which places the trail, moves it, waits for the
 * callback and sees to the release. onCreate() has to run first, because it makes the caches and
 * records the template's position.
 */
#include "ui/effects/particles/ParticleTrailController.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(ParticleTrailController, RuxoCoroutineBehaviour);

void ParticleTrailController::describe(Description<ParticleTrailController>& type)
{
    type.field("particleTrailControllerType", &ParticleTrailController::particleTrailControllerType)
        .field("particleTrailEffectTemplate", &ParticleTrailController::particleTrailEffectTemplate)
        .field("isUsingCachingForTrailEffectTemplate", &ParticleTrailController::isUsingCachingForTrailEffectTemplate)
        .field("spawnLocation", &ParticleTrailController::spawnLocation)
        .field("shouldTreatZCoordLikeLocalCoord", &ParticleTrailController::shouldTreatZCoordLikeLocalCoord)
        .field("pointSparkleAtDestination", &ParticleTrailController::pointSparkleAtDestination)
        .field("isSettingEffectScaleToVector3One", &ParticleTrailController::isSettingEffectScaleToVector3One)
        .field("isUsingTime", &ParticleTrailController::isUsingTime)
        .field("duration", &ParticleTrailController::duration)
        .field("speed", &ParticleTrailController::speed)
        .field("delay", &ParticleTrailController::delay)
        .field("easeType", &ParticleTrailController::easeType)
        .field("TIME_AFTER_ARRIVE_BEFORE_HIDE", &ParticleTrailController::TIME_AFTER_ARRIVE_BEFORE_HIDE)
        .field("doesTrailHaveBuiltInArriveEffect", &ParticleTrailController::doesTrailHaveBuiltInArriveEffect)
        .field("particleTrailArriveEffectTemplate", &ParticleTrailController::particleTrailArriveEffectTemplate)
        .field("TRAIL_ARRIVE_EFFECT_ANIM", &ParticleTrailController::TRAIL_ARRIVE_EFFECT_ANIM)
        .field("arriveDurOverride", &ParticleTrailController::arriveDurOverride)
        .field("turnArriveEffectOnAndOff", &ParticleTrailController::turnArriveEffectOnAndOff)
        .field("shouldInstantiateCopyOfArriveEffect", &ParticleTrailController::shouldInstantiateCopyOfArriveEffect)
        .field("TIME_AFTER_ARRIVE_BEFORE_RELEASE", &ParticleTrailController::TIME_AFTER_ARRIVE_BEFORE_RELEASE)
        .field("trailStartSounds", &ParticleTrailController::trailStartSounds)
        .field("trailTravelSounds", &ParticleTrailController::trailTravelSounds)
        .field("trailArriveSounds", &ParticleTrailController::trailArriveSounds);
}

// The first controller of the wanted type wins. Failing that, the last Default one on the object
// is returned, or null if there is none.
Ref<ParticleTrailController> ParticleTrailController::getParticleTrailControllerForType(
    const Ref<SceneObject>& object, ParticleTrailControllerType type)
{
    Ref<ParticleTrailController> fallback;
    for (const Ref<ParticleTrailController>& controller : object->components<ParticleTrailController>()) {
        if (controller->particleTrailControllerType == type)
            return controller;
        if (controller->particleTrailControllerType == ParticleTrailControllerType::Default)
            fallback = controller;
    }
    return fallback;
}

Routine ParticleTrailController::animateParticleTrail(
    Vec3 toPos, Ref<Transform> parent, GenericIEnumeratorDelegate onArriveCallback)
{
    // With caching, onCreate() records no original position, so a spawnLocation is the one source
    // of a starting point. Bailing out here also means that the callback is not run.
    if (isUsingCachingForTrailEffectTemplate && !spawnLocation) {
        logError(
            "particleTrailController.animateParticleTrail() - Can't automatically determine fromPos, bailing out!");
        co_return;
    }
    const Vec3 fromPos = spawnLocation ? spawnLocation->position() : particleTrailEffectOriginalPosition;
    co_yield StartCoroutine(animateParticleTrail(fromPos, toPos, parent, onArriveCallback));
}

// The parent is given to the trail and to a copied arrival effect. When the routine ends depends
// on the settings: a trail with a built-in arrival effect is released later, in the background,
// while otherwise the release and the arrival effect's animation come first.
Routine ParticleTrailController::animateParticleTrail(
    Vec3 fromPos, Vec3 toPos, Ref<Transform> parent, GenericIEnumeratorDelegate onArriveCallback)
{
    const Ref<SceneObject> trail = placeTrail(fromPos, parent);
    // The z of toPos is ignored in favour of the one from placeTrail(): a trail at z -5 sent to
    // (3, 4, 0) flies to (3, 4, -5).
    const Vec3 destination = toPos.withZ(trail->transform()->position().z);
    // The stored rotation is what resetSparkleRotation() writes back on release.
    if (pointSparkleAtDestination)
        originalRotation = CommonSceneObject::lookAt(trail, destination);

    // Both sound routines are waited for, so the movement starts only after they have ended.
    co_yield StartCoroutine(AudioListController::playListOfAudioInformation(trailStartSounds));
    co_yield StartCoroutine(AudioListController::playListOfAudioInformation(trailTravelSounds));
    // The duration is passed in either mode, while isUsingTime replaces the speed with 0.
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(
        trail, destination, {.time = duration, .speed = isUsingTime ? 0 : speed, .delay = delay, .ease = easeType}));
    // The trail is still in place at its destination while the callback runs, and is not released
    // before the callback has ended.
    if (onArriveCallback)
        co_yield StartCoroutine(onArriveCallback());
    co_yield StartCoroutine(AudioListController::playListOfAudioInformation(trailArriveSounds));

    // The arrival is part of the trail here, so the trail has to outlast it. A separate routine
    // does the waiting, which lets the caller go on at once, and showArriveEffect() is not used.
    if (doesTrailHaveBuiltInArriveEffect) {
        StartCoroutine(releaseParticleTrailWithDelay(trail, TIME_AFTER_ARRIVE_BEFORE_HIDE));
        co_return;
    }
    if (TIME_AFTER_ARRIVE_BEFORE_HIDE != 0)
        co_yield RuxoWaitForSeconds(TIME_AFTER_ARRIVE_BEFORE_HIDE);
    releaseParticleTrailEffects(trail);
    if (particleTrailArriveEffectTemplate)
        co_yield StartCoroutine(showArriveEffect(destination, parent));
}

// Particles are cleared and the rotation is put back before the trail is hidden or returned,
// because the same object can serve for a later flight.
void ParticleTrailController::releaseParticleTrailEffects(const Ref<SceneObject>& trail)
{
    CommonSceneObject::clearAllParticleSystems(trail);
    if (pointSparkleAtDestination)
        resetSparkleRotation(trail);
    if (isUsingCachingForTrailEffectTemplate) {
        particleTrailEffectCacher->releaseInstance(trail);
    } else {
        trail->setActive(false);
        trail->transform()->setPosition(particleTrailEffectOriginalPosition);
    }
}

void ParticleTrailController::resetSparkleRotation(const Ref<SceneObject>& sparkle)
{
    sparkle->transform()->setEulerAngles(originalRotation);
}

void ParticleTrailController::onCreate()
{
    // The three cases exclude each other: the template's position is recorded only without caching
    // and without a spawnLocation, the one case in which the shorter animateParticleTrail() starts
    // from it.
    if (isUsingCachingForTrailEffectTemplate)
        particleTrailEffectCacher = makeShared<SceneObjectCacher>(particleTrailEffectTemplate);
    else if (!particleTrailEffectTemplate)
        logError("ParticleTrailController.Awake() - Not using caching for trail effect, but "
                 "particleTrailEffectTemplate is null!");
    else if (!spawnLocation)
        particleTrailEffectOriginalPosition = particleTrailEffectTemplate->transform()->position();
    // Made for each controller with an arrival template, but drawn on only when
    // shouldInstantiateCopyOfArriveEffect is set.
    if (particleTrailArriveEffectTemplate)
        particleTrailArriveEffectCacher = makeShared<SceneObjectCacher>(particleTrailArriveEffectTemplate);
}

Ref<SceneObject> ParticleTrailController::placeTrail(Vec3 fromPos, const Ref<Transform>& parent)
{
    const Ref<SceneObject> trail =
        isUsingCachingForTrailEffectTemplate ? particleTrailEffectCacher->getInstance() : particleTrailEffectTemplate;
    const Ref<Transform> place = trail->transform();
    place->setParent(parent);
    // The depth comes from the template, whatever z the caller passes in fromPos.
    const float z = particleTrailEffectTemplate->transform()->position().z;
    place->setPosition(fromPos.withZ(z));
    // Takes the template's world z as a local one: with z -5 under an unscaled, unrotated parent
    // at z 10, the trail ends up at world z 5 instead of -5.
    if (shouldTreatZCoordLikeLocalCoord)
        place->setLocalPosition(place->localPosition().withZ(z));
    if (isSettingEffectScaleToVector3One)
        place->setLocalScale(Vec3::one());
    // Activated last, so that the trail does not appear at its previous place or scale.
    trail->setActive(true);
    return trail;
}

// Works in one of three ways: on a copy from the cache, on the template switched on and off again,
// or, with neither flag, on the template left where and as it is, with just its animation played.
Routine ParticleTrailController::showArriveEffect(Vec3 destination, Ref<Transform> parent)
{
    Ref<SceneObject> effect = particleTrailArriveEffectTemplate;
    if (shouldInstantiateCopyOfArriveEffect) {
        effect = particleTrailArriveEffectCacher->getInstance();
        effect->transform()->setParent(parent);
        // Set after the parent, since a local scale is relative to it.
        effect->transform()->setLocalScale(Vec3::one());
    }
    if (shouldInstantiateCopyOfArriveEffect || turnArriveEffectOnAndOff) {
        effect->transform()->setPosition(destination);
        effect->setActive(true);
    }

    const Ref<Animator> animator = effect->component<Animator>();
    // A positive arriveDurOverride sets the wait in place of the animation's own end. Without an
    // animator there is no wait here, and the effect goes straight on to its release.
    if (animator && arriveDurOverride > 0) {
        animator->play(TRAIL_ARRIVE_EFFECT_ANIM);
        co_yield RuxoWaitForSeconds(arriveDurOverride);
    } else if (animator) {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, TRAIL_ARRIVE_EFFECT_ANIM));
    }

    // A copy is released by a separate routine, so the caller need not wait for it. The switched
    // template is waited for instead, and the caller resumes after it has been hidden.
    if (shouldInstantiateCopyOfArriveEffect) {
        StartCoroutine(releaseTrailArriveEffectWithDelay(effect, TIME_AFTER_ARRIVE_BEFORE_RELEASE));
    } else if (turnArriveEffectOnAndOff) {
        if (TIME_AFTER_ARRIVE_BEFORE_RELEASE > 0)
            co_yield RuxoWaitForSeconds(TIME_AFTER_ARRIVE_BEFORE_RELEASE);
        effect->setActive(false);
    }
}

// The trail is taken by value because the routine outlives the call that starts it, and a
// reference could dangle after the first wait. A delay of 0 or less releases without waiting.
Routine ParticleTrailController::releaseParticleTrailWithDelay(Ref<SceneObject> trail, float seconds)
{
    if (seconds > 0)
        co_yield RuxoWaitForSeconds(seconds);
    releaseParticleTrailEffects(trail);
}

// Each copy gets its own routine and its own reference, so several can await their release at the
// same time.
Routine ParticleTrailController::releaseTrailArriveEffectWithDelay(Ref<SceneObject> effect, float seconds)
{
    if (seconds > 0)
        co_yield RuxoWaitForSeconds(seconds);
    particleTrailArriveEffectCacher->releaseInstance(effect);
}

} // namespace casino
