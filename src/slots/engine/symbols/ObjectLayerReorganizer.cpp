/*
 * Walks a configured list of objects and puts each one that is set on its chosen layer, alone or
 * with its children.
 */
#include "slots/engine/symbols/ObjectLayerReorganizer.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ObjectLayerReorganizer, RuxoCoroutineBehaviour);

void ObjectLayerReorganizer::describe(Description<ObjectLayerReorganizer>& type)
{
    type.method("reorganizeLayers", &ObjectLayerReorganizer::reorganizeLayers)
        .field("symbolLayeringInfo", &ObjectLayerReorganizer::symbolLayeringInfo);
}

void ObjectLayerReorganizer::reorganizeLayers()
{
    for (auto& info : symbolLayeringInfo) {
        if (!info.targetObject)
            continue;
        // Must be read before the layer changes. Only the target's own layer is noted, and a
        // second call overwrites it with the layer set by the first.
        info.previousLayer = info.targetObject->layer();
        if (info.relayerChildren)
            CommonSceneObject::setLayerRecursively(info.targetObject, info.layerId);
        else
            info.targetObject->setLayer(info.layerId);
    }
}

} // namespace casino
