#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class Widget;
}

namespace casino {

/// Records the alphas of the widgets under an object before a fade, and brings them back.
class WidgetAlphas {
public:
    using AlphaMap = OrderedMap<Ref<Widget>, float>;

    /// The active widgets on and under the object.
    static AlphaMap record(const Ref<SceneObject>& object);
    /// Every widget under the object that the map names, inactive ones too, at its recorded alpha times `multiplier`.
    static void restore(const Ref<SceneObject>& object, const AlphaMap& alphaMap, float multiplier = 1);
    static Routine restoreOverTime(Ref<SceneObject> object, AlphaMap alphaMap, float duration);
};

} // namespace casino
