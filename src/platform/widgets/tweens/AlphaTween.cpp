/*
 * Fades one part of an object between two alphas. begin reads the present alpha and step writes
 * the blended one, both through visitFading, so they reach the same target as long as the object's
 * components stay the same.
 */
#include "platform/widgets/tweens/AlphaTween.h"

#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace platform {

namespace {

// The first kind found wins and the rest are left alone. The visitor must accept all three types,
// and is not called when there is none.
template <typename Visit>
void visitFading(const Ref<SceneObject>& object, Visit visit)
{
    if (const Ref<Panel> panel = object->component<Panel>())
        visit(panel);
    else if (const Ref<RichText> text = object->component<RichText>())
        visit(text);
    else if (const Ref<Widget> widget = object->componentInChildren<Widget>(Include::Inactive))
        visit(widget);
}

float alphaOf(const Ref<SceneObject>& object)
{
    // Stays 1 for an object with nothing to fade.
    float alpha = 1;
    visitFading(object, [&](const auto& fading) { alpha = fading->alpha(); });
    return alpha;
}

} // namespace

REGISTER_COMPONENT(AlphaTween, WidgetTween);

void AlphaTween::describe(Description<AlphaTween>& type)
{
    type.field("from", &AlphaTween::from).field("to", &AlphaTween::to);
}

Ref<AlphaTween> AlphaTween::begin(const Ref<SceneObject>& object, float duration, float alpha)
{
    const Ref<AlphaTween> tween = WidgetTween::begin<AlphaTween>(object, duration);
    tween->from = alphaOf(object);
    tween->to = alpha;
    // Comes last, as step blends the two ends set above.
    tween->finishIfInstant();
    return tween;
}

void AlphaTween::step(float factor, bool)
{
    visitFading(sceneObject(), [&](const auto& fading) { fading->setAlpha(mix(from, to, factor)); });
}

} // namespace platform
