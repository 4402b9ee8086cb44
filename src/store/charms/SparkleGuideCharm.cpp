/*
 * Tweens a sparkle in a straight line to a point of the screen and drops trail pieces on the way.
 * init starts the tween, whose updates call generateParticle and whose completion calls arrived.
 * Landing hides the sparkle, starts the top bar's animation and tells the burst to go, so init has
 * to be given the burst's transform for that last step.
 */
#include "store/charms/SparkleGuideCharm.h"

#include "lobby/overlay/OverlayTopMVL.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "store/charms/ExplosionCharmBusterEffect.h"

namespace casino {

REGISTER_COMPONENT(SparkleGuideCharm, RuxoCoroutineBehaviour);

void SparkleGuideCharm::describe(Description<SparkleGuideCharm>& type)
{
    type.field("sparkle", &SparkleGuideCharm::sparkle)
        .field("particle", &SparkleGuideCharm::particle)
        .field("timeOfShootTerm", &SparkleGuideCharm::timeOfShootTerm);
}

void SparkleGuideCharm::init(Vec3 targetPosition, Ref<Transform> parentTransform)
{
    // Counts as the last shot, so the first trail piece comes one full term into the flight.
    timeOfShoot = Time::gameTime();
    burst = parentTransform;
    const Ref<Camera> camera = Camera::main();
    // Without a camera the end is the start: the sparkle stays put, but the tween still has a path
    // and an end.
    const Vec3 end =
        camera ? camera->viewportToWorldPoint({targetPosition.x, targetPosition.y, DEPTHZ}) : transform()->position();
    // With nothing to fly, the landing happens at once, so the top bar still plays its animation
    // and the burst still goes.
    if (!sparkle)
        return arrived();
    Tween::moveAlong(sparkle, {transform()->position(), end},
        {.time = LIFETIME,
            .ease = Ease::Linear,
            .leadIn = false,
            .onUpdate = {this, &SparkleGuideCharm::generateParticle},
            .onComplete = {this, &SparkleGuideCharm::arrived}});
}

void SparkleGuideCharm::generateParticle()
{
    // Spaces the pieces by time, not by frame: at the default term of 0.2 seconds, a flight of 0.5
    // drops them at about 0.2 and 0.4.
    if (Time::gameTime() - timeOfShoot < timeOfShootTerm || !particle || !sparkle)
        return;
    timeOfShoot = Time::gameTime();
    const Ref<SceneObject> trail = instantiate(particle, transform());
    trail->setActive(true);
    trail->transform()->setLocalPosition(sparkle->transform()->position());
}

void SparkleGuideCharm::arrived()
{
    destroy(burst);
}

void SparkleGuideCharm::destroy(Ref<Transform> parent)
{
    if (sparkle)
        sparkle->setActive(false);
    if (const Ref<OverlayTopMVL> bar = OverlayTopMVL::instance())
        bar->showGetCharmAnimation();
    if (const Ref<ExplosionCharmBusterEffect> explosion =
            parent ? parent->sceneObject()->component<ExplosionCharmBusterEffect>() : nullptr)
        explosion->destroy(DIETIME);
}

} // namespace casino
