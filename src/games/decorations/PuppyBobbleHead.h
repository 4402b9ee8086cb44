#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// A bobble-head puppy whose head swings from side to side and whose eyes blink now and then.
class PuppyBobbleHead : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PuppyBobbleHead>& type);

    void update() override;
    Routine blink();

    Ref<SceneObject> head;
    Ref<Sprite> headSprite;
    Ref<Sprite> bodySprite;
    Ref<Sprite> eyesSprite;
    float bobbleSpeed = 2.25f;
    float bobbleMaxAngle = 15;
    float timeDelta = 0;
    float randomBobVariance = 1;

protected:
    void onCreate() override;
};

} // namespace casino
