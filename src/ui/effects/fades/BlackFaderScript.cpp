/*
 * Tweens a sprite's alpha through setAlpha() and keeps the fader created last for instance() to
 * return.
 */
#include "ui/effects/fades/BlackFaderScript.h"

#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(BlackFaderScript, Component);

static Ref<BlackFaderScript> latestFader;

void BlackFaderScript::describe(Description<BlackFaderScript>& type)
{
    type.field("sprite", &BlackFaderScript::sprite);
}

Ref<BlackFaderScript> BlackFaderScript::instance()
{
    return latestFader;
}

Routine BlackFaderScript::fadeTo(float alpha, float duration)
{
    // Starting from the present alpha lets a new fade take over from a half-done one without a
    // jump. The tween does the fading; the wait below only makes the routine last as long.
    Tween::value(sceneObject(), sprite->alpha(), alpha, {this, &BlackFaderScript::setAlpha},
        {.time = duration, .ease = Ease::Linear});
    co_yield WaitSeconds{duration};
}

void BlackFaderScript::setAlpha(float alpha)
{
    sprite->sceneObject()->setActive(alpha > 0);
    sprite->setAlpha(alpha);
}

void BlackFaderScript::onCreate()
{
    latestFader = this;
}

} // namespace casino
