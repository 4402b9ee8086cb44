/*
 * Adds a shadow to the base big win, which fades from 0 to an alpha of 0.25 on creation and back
 * to 0 when the rollup is complete.
 */
#include "slots/display/Ted01BigWinEffect.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(Ted01BigWinEffect, BigWinEffect);

void Ted01BigWinEffect::describe(Description<Ted01BigWinEffect>& type)
{
    type.field("tedShadow", &Ted01BigWinEffect::tedShadow);
}

void Ted01BigWinEffect::onCreate()
{
    BigWinEffect::onCreate();
    // Clears the shadow at once, so that it does not show at its authored strength before the
    // tween's first step.
    updateShadowFade(0);
    Tween::value(sceneObject(), 0.0f, shadowAlpha, {this, &Ted01BigWinEffect::updateShadowFade});
}

void Ted01BigWinEffect::rollupComplete()
{
    BigWinEffect::rollupComplete();
    Tween::value(sceneObject(), shadowAlpha, 0.0f, {this, &Ted01BigWinEffect::updateShadowFade});
}

void Ted01BigWinEffect::updateShadowFade(float alpha)
{
    // The shadow may be drawn by renderers or by widgets, and the whole of it fades.
    CommonSceneObject::alphaSceneObject(tedShadow, alpha);
    WidgetExt::fadeSceneObject(tedShadow, alpha);
}

} // namespace casino
