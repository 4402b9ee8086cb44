#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class RichText;
}

namespace casino {

/// Fades the rich texts on and under an object, and brings their recorded alphas back.
class SdfTextFunctions {
public:
    using AlphaMap = OrderedMap<Ref<RichText>, float>;

    static void fadeSceneObject(const Ref<SceneObject>& obj, float alpha, bool includeInActive = false);
    static AlphaMap getAlphaValueMapForSceneObject(const Ref<SceneObject>& sceneObject, bool includeInActive = false);
    static void restoreAlphaValuesToSceneObjectFromMap(
        const Ref<SceneObject>& sceneObject, const AlphaMap& alphaMap, float multiplier = 1);
    static Routine restoreAlphaValuesToSceneObjectFromMapOverTime(
        Ref<SceneObject> sceneObject, AlphaMap alphaMap, float duration);
};

} // namespace casino
