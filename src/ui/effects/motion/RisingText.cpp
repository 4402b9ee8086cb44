/*
 * init() stores the path, times and colour, from which update() works out position and alpha by
 * age, until it destroys the whole object.
 */
#include "ui/effects/motion/RisingText.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(RisingText, RuxoCoroutineBehaviour);

void RisingText::describe(Description<RisingText>& type)
{
    type.field("label", &RisingText::label);
}

void RisingText::init(
    const std::string& text, const Ref<Transform>& parent, Vec3 start, Vec3 end, float life, float fade)
{
    lifeDuration = life;
    fadeDuration = fade;
    localStartPosition = start;
    localEndPosition = end;
    transform()->setParent(parent, Keep::Local);
    transform()->setLocalPosition(start);
    spawnTime = Time::gameTime();
    label->setText(text);
    defaultLabelColor = label->color();
    initialized = true;
}

void RisingText::update()
{
    // Without this, a text not yet set up would count its age from game time 0 and destroy itself
    // after one second.
    if (!initialized)
        return;
    const float age = Time::gameTime() - spawnTime;
    transform()->setLocalPosition(mix(localStartPosition, localEndPosition, unmix(0, lifeDuration, age)));
    // With a life of 1 and a fade of 0.5, age 0.75 gives half the label's original alpha.
    label->setColor(
        mix(defaultLabelColor, defaultLabelColor.withAlpha(0), unmix(lifeDuration - fadeDuration, lifeDuration, age)));
    if (age >= lifeDuration)
        destroy(sceneObject());
}

} // namespace casino
