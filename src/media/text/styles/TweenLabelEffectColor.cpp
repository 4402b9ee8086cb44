/*
 * Fades a label's effect colour from its present value to a given one. Begin sets up the tween,
 * and color and setColor reach the label that onCreate found.
 */
#include "media/text/styles/TweenLabelEffectColor.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(TweenLabelEffectColor, WidgetTween);

void TweenLabelEffectColor::describe(Description<TweenLabelEffectColor>& type)
{
    type.field("from", &TweenLabelEffectColor::from).field("to", &TweenLabelEffectColor::to);
}

Ref<TweenLabelEffectColor> TweenLabelEffectColor::Begin(const Ref<SceneObject>& go, float duration, Color color)
{
    const auto tween = begin<TweenLabelEffectColor>(go, duration);
    // Starting from the colour now shown avoids a jump. Both ends are set before finishIfInstant,
    // so that a tween that ends at once has its target.
    tween->from = tween->color();
    tween->to = color;
    tween->finishIfInstant();
    return tween;
}

Color TweenLabelEffectColor::color() const
{
    return mLabel ? mLabel->effectColor : Color::black();
}

void TweenLabelEffectColor::setColor(Color color)
{
    if (mLabel)
        mLabel->effectColor = color;
}

void TweenLabelEffectColor::onCreate()
{
    mLabel = componentInChildren<Label>();
}

} // namespace casino
