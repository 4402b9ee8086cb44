#include "core/scene/WidgetAlphas.h"

#include "platform/engine/Time.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Widget.h"

namespace casino {

WidgetAlphas::AlphaMap WidgetAlphas::record(const Ref<SceneObject>& object)
{
    AlphaMap alphaMap;
    for (const Ref<Widget>& widget : object->componentsInChildren<Widget>())
        alphaMap.set(widget, widget->alpha());
    return alphaMap;
}

void WidgetAlphas::restore(const Ref<SceneObject>& object, const AlphaMap& alphaMap, float multiplier)
{
    for (const Ref<Widget>& widget : object->componentsInChildren<Widget>(Include::Inactive)) {
        if (const float* alpha = alphaMap.find(widget))
            widget->setAlpha(*alpha * multiplier);
    }
}

Routine WidgetAlphas::restoreOverTime(Ref<SceneObject> object, AlphaMap alphaMap, float duration)
{
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta();
        restore(object, alphaMap, elapsed / duration);
        co_yield nextFrame;
    }
    restore(object, alphaMap, 1);
}

} // namespace casino
