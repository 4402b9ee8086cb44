/*
 * Runs a coroutine that starts a tween for each colour change, waits as long as the tween lasts,
 * then moves the ring on. The tween feeds updateValue(), which blends the ring's current pair.
 */
#include "ui/effects/colors/OscillateSpriteColor.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(OscillateSpriteColor, Effect);

void OscillateSpriteColor::initialize(Ref<Sprite> passedSprite, List<Color> colors, float speedOfOscillation)
{
    spriteToModify = passedSprite;
    if (!spriteToModify)
        logWarning("OscillateSpriteColor was given no sprite, so it will do nothing.");
    // Here the rate is a duration, so a speed of 0 gives changes of one second.
    rateOfChange = usableRate(speedOfOscillation);
    // The ring must be filled before the coroutine starts, since its tweens read it.
    ring = ColorRing(std::move(colors));
    readyToUpdate = true;
    StartCoroutine(oscillateColors());
}

Routine OscillateSpriteColor::oscillateColors()
{
    while (true) {
        const Ref<Tween> change = Tween::value(sceneObject(), 0.0f, 1.0f, {this, &OscillateSpriteColor::updateValue},
            {.time = rateOfChange, .ease = Ease::Linear});
        co_yield RuxoWaitForSeconds(rateOfChange);
        // A last step after the ring has moved on would flash the colour after next.
        if (change)
            change->cancel();
        ring.advance();
    }
}

void OscillateSpriteColor::updateValue(float value)
{
    // The loop has no end of its own, so steps can still arrive once the sprite is gone.
    if (spriteToModify)
        spriteToModify->setColor(ring.blend(value));
}

} // namespace casino
