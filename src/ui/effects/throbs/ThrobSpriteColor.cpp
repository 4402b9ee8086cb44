/*
 * Pulses a sprite's colour to a target and back, with two tweens per pulse and a coroutine that
 * waits out each one. The sprite is looked up at creation, and without it a throb request only
 * stores the target. The target is shared, so a new request also changes the later tweens of a
 * throb already running.
 */
#include "ui/effects/throbs/ThrobSpriteColor.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(ThrobSpriteColor, RuxoCoroutineBehaviour);

void ThrobSpriteColor::throbColor(Color color, float duration, int count)
{
    targetColor = color;
    if (sprite)
        StartCoroutine(throb(duration, count));
}

void ThrobSpriteColor::onCreate()
{
    sprite = component<Sprite>();
    if (!sprite)
        return logError("ThrobSpriteColor is attached to " + sceneObject()->path() + ", which has no sprite.");
    // Starting the target at the sprite's own colour lets a first throbAlpha() change the alpha
    // alone.
    originalColor = targetColor = sprite->color();
}

Routine ThrobSpriteColor::throb(float duration, int count)
{
    const float half = duration / 2;
    const Delegate<void(Color)> apply{this, &ThrobSpriteColor::throbUpdate};
    for (int done = 0; count == 0 || done < count; ++done) {
        Tween::value(sceneObject(), originalColor, targetColor, apply, {.time = half, .ease = Ease::OutSine});
        co_yield RuxoWaitForSeconds(half);
        Tween::value(sceneObject(), targetColor, originalColor, apply, {.time = half, .ease = Ease::InSine});
        co_yield RuxoWaitForSeconds(half);
    }
    // Sets the exact original colour, since the wait can end before the tween's last step.
    throbUpdate(originalColor);
    destroy(this);
}

void ThrobSpriteColor::throbUpdate(Color color)
{
    sprite->setColor(color);
}

} // namespace casino
