/*
 * Does its work once, at start, so objects added beneath the root later keep the layer they came
 * with.
 */
#include "app/loading/InitAssetLayers.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(InitAssetLayers, RuxoCoroutineBehaviour);

void InitAssetLayers::onStart()
{
    CommonSceneObject::setLayerRecursively(sceneObject(), sceneObject()->layer());
    destroy(this);
}

} // namespace casino
