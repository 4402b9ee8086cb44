/*
 * Moves a notice through its life: init starts the slide-in, cameToRest marks it as settled,
 * update then holds it to its spot and watches the timer, and the timer or a tap starts the
 * slide-out. The fade's end calls close, which tells ToasterManager and destroys the object.
 * Positions come from ToasterManager's targets, so a manager has to exist throughout.
 */
#include "dialogs/toasters/Toaster.h"

#include "core/scene/CommonSceneObject.h"
#include "core/time/GameTimer.h"
#include "dialogs/toasters/ToasterManager.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

namespace {

constexpr float introScale = 0.1f;

} // namespace

REGISTER_COMPONENT(Toaster, RuxoCoroutineBehaviour);

void Toaster::describe(Description<Toaster>& type)
{
    type.field("lifetime", &Toaster::lifetime)
        .field("introStartPosition", &Toaster::introStartPosition)
        .field("outroEndPosition", &Toaster::outroEndPosition)
        .field("screenPosition", &Toaster::screenPosition)
        .field("introTweenTime", &Toaster::introTweenTime)
        .field("outroTweenTime", &Toaster::outroTweenTime)
        .method("closeClicked", &Toaster::closeClicked);
}

void Toaster::init(Shared<ProtoToaster>)
{
    sceneObject()->setActive(false);
    introAnimation();
}

void Toaster::update()
{
    if (runTimer && runTimer->isExpired())
        outroAnimation();
    // Once in place it keeps to its spot, which is anchored to the screen's edge and moves when the screen's shape
    // changes; left where it landed, it would hang off a narrower screen.
    if (isResting)
        transform()->setPosition(ToasterManager::getTweenTarget(screenPosition)->position());
}

void Toaster::cameToRest()
{
    // The intro's tween may finish after an early tap has begun the exit; pinning the toaster then
    // would fight the slide-out.
    isResting = !isLeaving;
}

void Toaster::closeClicked()
{
    outroAnimation();
}

void Toaster::close()
{
    // Frees the queue, which shows no other toaster while this one is listed as active.
    ToasterManager::toasterClosed(this);
    destroy(sceneObject());
}

void Toaster::introAnimation()
{
    sceneObject()->setActive(true);
    // The lifetime counts from the start of the slide-in: 5 seconds with an introTweenTime of 0.35
    // leave 4.65 at rest.
    if (lifetime > 0)
        runTimer = makeShared<GameTimer>(lifetime);

    transform()->setLocalScale(Vec3::one() * introScale);
    animateMove(introStartPosition, screenPosition, introTweenTime, Ease::OutElastic, {this, &Toaster::cameToRest});
    Tween::scaleTo(sceneObject(), Vec3::one(), {.time = introTweenTime, .ease = Ease::OutElastic, .local = true});
}

void Toaster::outroAnimation()
{
    // The timer and repeated taps both lead here, and a second run would start the tweens and the
    // closing twice.
    if (isLeaving)
        return;
    isLeaving = true;
    isResting = false;
    runTimer = nullptr;

    animateMove(screenPosition, outroEndPosition, outroTweenTime, Ease::InQuad);
    // Runs as long as the move, so the toaster has faded out when close destroys it.
    Tween::value(sceneObject(), 1.f, 0.f, {this, &Toaster::updateAnimateFade},
        {.time = outroTweenTime, .ease = Ease::Linear, .onComplete = {this, &Toaster::close}});
}

void Toaster::animateMove(ToasterTarget start, ToasterTarget end, float time, Ease ease, GenericDelegate arrived)
{
    if (start != ToasterTarget::IN_PLACE)
        transform()->setPosition(ToasterManager::getTweenTarget(start)->position());
    Tween::moveTo(sceneObject(), ToasterManager::getTweenTarget(end)->position(),
        {.time = time, .ease = ease, .onComplete = arrived});
}

void Toaster::updateAnimateFade(float alpha)
{
    // Unlike WidgetExt::fadeSceneObject, this reaches the rich texts too.
    CommonSceneObject::alphaUISceneObject(sceneObject(), alpha);
    CommonSceneObject::alphaSceneObject(sceneObject(), alpha);
}

} // namespace casino
