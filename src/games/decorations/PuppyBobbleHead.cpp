/*
 * Tilts a head along a sine wave on each update, while a separate endless coroutine briefly shows
 * the eyes sprite as a blink.
 */
#include "games/decorations/PuppyBobbleHead.h"

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(PuppyBobbleHead, RuxoCoroutineBehaviour);

void PuppyBobbleHead::describe(Description<PuppyBobbleHead>& type)
{
    type.field("head", &PuppyBobbleHead::head)
        .field("headSprite", &PuppyBobbleHead::headSprite)
        .field("bodySprite", &PuppyBobbleHead::bodySprite)
        .field("eyesSprite", &PuppyBobbleHead::eyesSprite)
        .field("bobbleSpeed", &PuppyBobbleHead::bobbleSpeed)
        .field("bobbleMaxAngle", &PuppyBobbleHead::bobbleMaxAngle);
}

void PuppyBobbleHead::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    // A random starting time and a rate between 0.8 and 1.1 keep several puppies from nodding in
    // step.
    timeDelta = Random::range(0.0f, 1.0f);
    randomBobVariance = Random::range(0.8f, 1.1f);
    StartCoroutine(blink());
}

void PuppyBobbleHead::update()
{
    timeDelta += Time::delta();
    // The sine stays within -1 and 1, so the head never tilts beyond bobbleMaxAngle either way.
    if (head)
        head->transform()->setLocalEulerAngles(
            {0, 0, std::sin(timeDelta * bobbleSpeed * randomBobVariance) * bobbleMaxAngle});
}

Routine PuppyBobbleHead::blink()
{
    // Each blink is followed by the wait before the next, for as long as the puppy stands.
    for (;;) {
        // Adds to the wait at the loop's end, so blinks after the first are 3.5 to 9 seconds
        // apart.
        co_yield RuxoWaitForSeconds(Random::range(0.0f, 2.0f));
        if (eyesSprite)
            eyesSprite->sceneObject()->setActive(true);
        co_yield RuxoWaitForSeconds(Random::range(0.1f, 0.3f));
        // The sprite is tested again because it may have gone during the wait.
        if (eyesSprite)
            eyesSprite->sceneObject()->setActive(false);
        co_yield RuxoWaitForSeconds(Random::range(3.5f, 7.0f));
    }
}

} // namespace casino
