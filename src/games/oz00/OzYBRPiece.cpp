/*
 * Shows and hides the parts of one pickable piece and runs the fade that removes its icon. The
 * fade starts two tweens side by side, which call back into the piece by method, and then waits
 * for both before hiding the icon.
 */
#include "games/oz00/OzYBRPiece.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(OzYBRPiece, RuxoCoroutineBehaviour);

void OzYBRPiece::describe(Description<OzYBRPiece>& type)
{
    type.field("icon", &OzYBRPiece::icon)
        .field("glow", &OzYBRPiece::glow)
        .field("label", &OzYBRPiece::label)
        .field("finalValue", &OzYBRPiece::finalValue)
        .method("updateRevealingAlpha", &OzYBRPiece::updateRevealingAlpha)
        .method("onTweenComplete", &OzYBRPiece::onTweenComplete);
}

bool OzYBRPiece::EnableGlow() const
{
    return glow && glow->isActiveSelf();
}

void OzYBRPiece::setEnableGlow(bool enabled)
{
    if (glow)
        glow->setActive(enabled);
}

Routine OzYBRPiece::fadeIcon()
{
    if (!icon)
        co_return;
    const Ref<SceneObject> iconObject = icon->sceneObject();
    Tween::value(
        iconObject, 1.0f, 0.0f, Delegate<void(float)>{this, &OzYBRPiece::updateRevealingAlpha}, {.time = FADE_TIME});
    // The target is 1.5 times the scale the icon has at this moment, so a scale of 2 heads for 3,
    // and starting from an already swollen icon would go further still.
    Tween::scaleTo(iconObject, iconObject->transform()->localScale() * FADE_SCALE,
        {.time = FADE_TIME, .ease = Ease::Linear, .local = true, .onComplete = {this, &OzYBRPiece::onTweenComplete}});
    // Waits 0.6 seconds for tweens of 0.5, so both can finish before the icon is switched off. The
    // icon is checked again because it may have gone during the wait.
    co_yield RuxoWaitForSeconds(FADE_TIME + 0.1f);
    if (icon)
        icon->sceneObject()->setActive(false);
}

void OzYBRPiece::updateRevealingAlpha(float alpha)
{
    if (icon)
        icon->setAlpha(alpha);
}

void OzYBRPiece::onTweenComplete()
{
    if (icon)
        icon->makePixelPerfect();
}

} // namespace casino
