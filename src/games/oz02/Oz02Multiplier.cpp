/*
 * Switches the looks of one ladder multiplier by turning its label and effect objects on and off.
 * The usual path is init, setActive, turnOnTrail, explode(true) and hide; when the game is lost,
 * fizzle takes the place of the last three. The coroutines show their effect for EFFECT_TIME and
 * then clear it away. Missing objects are passed over.
 */
#include "games/oz02/Oz02Multiplier.h"

#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(Oz02Multiplier, RuxoCoroutineBehaviour);

namespace {

void show(const Ref<SceneObject>& object, bool active)
{
    if (object)
        object->setActive(active);
}

} // namespace

void Oz02Multiplier::describe(Description<Oz02Multiplier>& type)
{
    type.field("styler", &Oz02Multiplier::styler)
        .field("onStyle", &Oz02Multiplier::onStyle)
        .field("offStyle", &Oz02Multiplier::offStyle)
        .field("trailTemplate", &Oz02Multiplier::trailTemplate)
        .field("flameTemplate", &Oz02Multiplier::flameTemplate)
        .field("explosionTemplate", &Oz02Multiplier::explosionTemplate)
        .field("fizzleTemplate", &Oz02Multiplier::fizzleTemplate);
}

void Oz02Multiplier::init(int multiplier)
{
    if (styler && styler->label)
        styler->label->setText(Localize::text("{0}X", multiplier));
    setStyle(offStyle);
    show(flameTemplate, false);
    show(explosionTemplate, false);
    show(fizzleTemplate, false);
}

void Oz02Multiplier::setActive()
{
    Audio::play(FIRE_IGNITE);
    // The same burst marks the lighting, without the explosion sound because the ignition sound is
    // already playing. The first steps of explode hide the label, so showLabel(true) has to come
    // after it.
    StartCoroutine(explode(false));
    showLabel(true);
    show(flameTemplate, true);
    setStyle(onStyle);
}

void Oz02Multiplier::turnOnTrail()
{
    Audio::play(FIRE_MOVE);
    show(flameTemplate, false);
    show(trailTemplate, true);
}

Routine Oz02Multiplier::explode(bool withSound)
{
    if (withSound)
        Audio::play(EXPLODE);
    showLabel(false);
    // Ends the trail that turnOnTrail began; when the multiplier is only being lit, this changes
    // nothing.
    show(trailTemplate, false);
    show(explosionTemplate, true);
    co_yield RuxoWaitForSeconds(EFFECT_TIME);
    show(explosionTemplate, false);
}

Routine Oz02Multiplier::fizzle()
{
    setStyle(onStyle);
    show(flameTemplate, false);
    show(fizzleTemplate, true);
    co_yield RuxoWaitForSeconds(EFFECT_TIME);
    show(fizzleTemplate, false);
    // The lit style lasts as long as the fizzle effect, then the multiplier falls back to its
    // unlit look.
    setStyle(offStyle);
}

void Oz02Multiplier::hide()
{
    // The trail and the explosion are left alone here, since explode switches those off itself.
    showLabel(false);
    show(flameTemplate, false);
}

void Oz02Multiplier::showLabel(bool shown)
{
    if (styler && styler->label)
        styler->label->sceneObject()->setActive(shown);
}

void Oz02Multiplier::setStyle(const Ref<UILabelStyle>& style)
{
    // The style is written and applied at once, since the styler has long been awake.
    if (styler)
        styler->updateStyle(style);
}

} // namespace casino
