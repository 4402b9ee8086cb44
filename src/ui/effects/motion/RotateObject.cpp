/*
 * Turns the object each frame in proportion to the frame time: an angle of 90 at speed 2 makes 180
 * degrees a second.
 */
#include "ui/effects/motion/RotateObject.h"

#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RotateObject, RuxoCoroutineBehaviour);

void RotateObject::describe(Description<RotateObject>& type)
{
    type.field("eulerAngles", &RotateObject::eulerAngles).field("speed", &RotateObject::speed);
}

void RotateObject::update()
{
    transform()->rotate(eulerAngles * Time::delta() * speed);
}

} // namespace casino
