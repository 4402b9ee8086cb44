/*
 * Moves listed objects to other layers and back again. Each entry remembers the layer its object
 * was on, so a restore has to follow a reorganize: before that the remembered layer is just 0.
 */
#include "slots/engine/symbols/SymbolLayerReorganizer.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

namespace {

void moveToLayer(const SymbolLayerReorganizer::SymbolLayeringInfo& entry, int layer)
{
    // A restore with children puts the whole subtree on the target's former layer, including
    // children that had a layer of their own.
    if (entry.relayerChildren)
        CommonSceneObject::setLayerRecursively(entry.targetObject, layer);
    else
        entry.targetObject->setLayer(layer);
}

} // namespace

REGISTER_COMPONENT(SymbolLayerReorganizer, RuxoCoroutineBehaviour);

void SymbolLayerReorganizer::SymbolLayeringInfo::describe(Description<SymbolLayeringInfo>& type)
{
    type.field("targetObject", &SymbolLayeringInfo::targetObject)
        .field("layerId", &SymbolLayeringInfo::layerId)
        .field("relayerChildren", &SymbolLayeringInfo::relayerChildren);
}

void SymbolLayerReorganizer::describe(Description<SymbolLayerReorganizer>& type)
{
    type.field("forceReorganizeOnStart", &SymbolLayerReorganizer::forceReorganizeOnStart)
        .field("doNotRestoreOriginalLayer", &SymbolLayerReorganizer::doNotRestoreOriginalLayer)
        .field("symbolLayeringInfo", &SymbolLayerReorganizer::symbolLayeringInfo);
}

void SymbolLayerReorganizer::onStart()
{
    if (forceReorganizeOnStart)
        reorganizeLayers();
}

void SymbolLayerReorganizer::reorganizeLayers()
{
    for (SymbolLayeringInfo& entry : symbolLayeringInfo) {
        if (!entry.targetObject)
            continue;
        // Read before the move. A second call without a restore in between would record layerId
        // itself as the former layer.
        entry.previousLayer = entry.targetObject->layer();
        moveToLayer(entry, entry.layerId);
    }
}

void SymbolLayerReorganizer::restoreOriginalLayers()
{
    for (const SymbolLayeringInfo& entry : symbolLayeringInfo) {
        // The target is checked again, as it may have been destroyed since the move.
        if (entry.targetObject && !doNotRestoreOriginalLayer)
            moveToLayer(entry, entry.previousLayer);
    }
}

} // namespace casino
