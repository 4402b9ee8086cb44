/*
 * Keeps a list of scene objects, without duplicates, and destroys them all at a scene cleanup or a
 * reset.
 */
#include "core/data/DisposableObject.h"

#include "core/collections/CommonDataStructures.h"
#include "platform/scene/SceneObject.h"

namespace casino {

namespace {

List<Ref<SceneObject>> registered;

} // namespace

REGISTER_RESET(DisposableObject);

void DisposableObject::registerObject(const Ref<SceneObject>& go)
{
    if (registered.contains(go))
        logWarning("Tried to register a disposable object that is already registered.");
    else
        registered.push_back(go);
}

bool DisposableObject::isRegistered(const Ref<SceneObject>& go)
{
    return registered.contains(go);
}

void DisposableObject::sceneCleanup()
{
    // The list is emptied before the first object is destroyed, so an object registered during the
    // destruction joins a fresh list and cannot disturb this loop.
    for (const Ref<SceneObject>& object : std::exchange(registered, {}))
        CommonDataStructures::selfDestructObject(object);
}

void DisposableObject::resetStaticClassData()
{
    sceneCleanup();
}

} // namespace casino
