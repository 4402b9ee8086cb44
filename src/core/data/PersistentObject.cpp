/*
 * Marks scene objects to survive scene loads and lists them, so that a reset can destroy what no
 * scene load would.
 */
#include "core/data/PersistentObject.h"

#include "core/collections/CommonDataStructures.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace casino {

namespace {

List<Ref<SceneObject>> registered;

} // namespace

REGISTER_RESET(PersistentObject);

void PersistentObject::registerObject(const Ref<SceneObject>& go)
{
    if (registered.contains(go)) {
        logWarning("Tried to register a persistent object that is already registered.");
        return;
    }
    Scenes::keepAcrossLoads(go);
    registered.push_back(go);
}

void PersistentObject::resetStaticClassData()
{
    // Emptied before the destruction starts, so that registering an object meanwhile cannot
    // disturb the loop.
    for (const Ref<SceneObject>& object : std::exchange(registered, {}))
        CommonDataStructures::selfDestructObject(object);
}

} // namespace casino
