/*
 * Starts a single looping tween on creation and needs no update of its own.
 */
#include "ui/effects/motion/OscillateText.h"

#include "platform/templates/Description.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

namespace casino {

REGISTER_COMPONENT(OscillateText, RuxoCoroutineBehaviour);

void OscillateText::onCreate()
{
    constexpr float reach = 80;
    // An object created at local x 100 swings between 100 and 20.
    Tween::moveTo(
        sceneObject(), Axes::x(transform()->localPosition().x - reach), {.local = true, .loop = TweenLoop::PingPong});
}

} // namespace casino
