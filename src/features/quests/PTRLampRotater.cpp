/*
 * Moves a lamp's z angle to and fro in a triangle wave, recomputed each frame from the time since
 * onStart, so no error builds up.
 */
#include "features/quests/PTRLampRotater.h"

#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(PTRLampRotater, RuxoCoroutineBehaviour);

void PTRLampRotater::describe(Description<PTRLampRotater>& type)
{
    type.field("minAngle", &PTRLampRotater::minAngle)
        .field("maxAngle", &PTRLampRotater::maxAngle)
        .field("speed", &PTRLampRotater::speed);
}

float PTRLampRotater::angleAt(float minAngle, float maxAngle, float speed, float seconds)
{
    const float phase = std::fmod(seconds / speed, 2.0f);
    const float t = phase <= 1 ? phase : 2 - phase;
    // The remainder picks the shorter arc: from 25 to 335 is 310, which becomes -50, so the lamp
    // swings between 25 and -25 through 0.
    const float arc = std::remainder(maxAngle - minAngle, 360.0f);
    return minAngle + arc * t;
}

void PTRLampRotater::onStart()
{
    RuxoCoroutineBehaviour::onStart();
    startTime = Time::gameTime();
}

void PTRLampRotater::update()
{
    transform()->setLocalEulerAngles({0, 0, angleAt(minAngle, maxAngle, speed, Time::gameTime() - startTime)});
}

} // namespace casino
