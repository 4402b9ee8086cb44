/*
 * Blends the colour of one part of an object. begin takes the starting colour through colorOf, and
 * step writes through the same visitColored, so both follow one order of choice.
 */
#include "platform/widgets/tweens/ColorTween.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"

namespace platform {

namespace {

// A renderer without a material is passed over for a widget. If nothing is found, the visitor does
// not run.
template <typename Visit>
void visitColored(const Ref<SceneObject>& object, Visit visit)
{
    if (const Ref<RichText> text = object->component<RichText>())
        visit(text);
    else if (const Ref<Renderer> renderer = object->component<Renderer>(); renderer && renderer->material())
        visit(renderer->material());
    else if (const Ref<Widget> widget = object->componentInChildren<Widget>(Include::Inactive))
        visit(widget);
}

} // namespace

REGISTER_COMPONENT(ColorTween, WidgetTween);

void ColorTween::describe(Description<ColorTween>& type)
{
    type.field("from", &ColorTween::from).field("to", &ColorTween::to).field("keepsAlpha", &ColorTween::keepsAlpha);
}

Ref<ColorTween> ColorTween::begin(const Ref<SceneObject>& object, float duration, Color color)
{
    const Ref<ColorTween> tween = WidgetTween::begin<ColorTween>(object, duration);
    tween->from = colorOf(object);
    tween->to = color;
    // Here the alpha of the given colour is blended as well.
    tween->keepsAlpha = false;
    tween->finishIfInstant();
    return tween;
}

Color ColorTween::colorOf(const Ref<SceneObject>& object)
{
    // This default is the answer for an object without a coloured part.
    Color color;
    visitColored(object, [&](const auto& colored) { color = colored->color(); });
    return color;
}

void ColorTween::step(float factor, bool)
{
    const Color color = mix(from, to, factor);
    // The alpha is read from the target anew in each step, so a fade that runs at the same time is
    // not overwritten.
    visitColored(sceneObject(),
        [&](const auto& colored) { colored->setColor(keepsAlpha ? color.withAlpha(colored->color().a) : color); });
}

} // namespace platform
