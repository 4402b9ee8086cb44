/*
 * Waits a moment after the start, then launches a sparkle towards the inbox button. The sparkle
 * gets this object's transform, and through it calls destroy here when it lands, so the burst's
 * end is set by the flight and not by a timer of its own.
 */
#include "store/charms/ExplosionCharmBusterEffect.h"

#include "core/scene/CommonSceneObject.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "store/charms/SparkleGuideCharm.h"

namespace casino {

REGISTER_COMPONENT(ExplosionCharmBusterEffect, RuxoCoroutineBehaviour);

void ExplosionCharmBusterEffect::describe(Description<ExplosionCharmBusterEffect>& type)
{
    type.field("charmSparkles", &ExplosionCharmBusterEffect::charmSparkles);
}

void ExplosionCharmBusterEffect::onStart()
{
    StartCoroutine(shootBullet());
}

Routine ExplosionCharmBusterEffect::shootBullet()
{
    const Ref<OverlayTopMVL> bar = OverlayTopMVL::instance();
    // The target is a viewport point, which the guide turns into a world position. With no top bar
    // the sparkle heads for the middle of the top edge.
    const Vec3 target = bar ? bar->getInboxScreenPostion() : Vec3{0.5f, 1, 0};
    co_yield RuxoWaitForSeconds(DELAYTIME);
    if (!charmSparkles)
        co_return;
    const Ref<SceneObject> sparkle = instantiate(charmSparkles, transform());
    sparkle->setActive(true);
    sparkle->transform()->setLocalPosition(transform()->localPosition());
    if (const Ref<SparkleGuideCharm> guide = sparkle->component<SparkleGuideCharm>())
        guide->init(target, transform());
}

void ExplosionCharmBusterEffect::destroy(float dietime)
{
    // Returns at once; the removal happens in the coroutine after `dietime` seconds.
    RuxoCoroutineBehaviour::StartCoroutine(CommonSceneObject::waitThenDestroy(sceneObject(), dietime));
}

} // namespace casino
