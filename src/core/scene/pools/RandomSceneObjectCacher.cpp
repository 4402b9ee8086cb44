/*
 * Keeps two lists in step: the pool at an index of cacheList serves the template whose name has
 * that index in sceneObjectTypes. createCache fills both once, getInstance draws from a random
 * pool, and releaseInstance finds the pool by the object's name, so a copy must keep its name
 * while in use.
 */
#include "core/scene/pools/RandomSceneObjectCacher.h"

#include "core/scene/pools/SceneObjectCacher.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RandomSceneObjectCacher, RuxoCoroutineBehaviour);

void RandomSceneObjectCacher::createCache(const List<Ref<SceneObject>>& listToCache)
{
    if (!cacheList.empty())
        return logError("This cache has already been initialized");

    for (const Ref<SceneObject>& original : listToCache) {
        // Skipping a repeated name before either push keeps the indexes aligned and ties each name
        // to one pool.
        if (sceneObjectTypes.contains(original->name())) {
            logError("A cache already exists for this object: " + original->name());
            continue;
        }
        cacheList.push_back(makeShared<SceneObjectCacher>(original));
        sceneObjectTypes.push_back(original->name());
    }
}

Ref<SceneObject> RandomSceneObjectCacher::getInstance()
{
    if (cacheList.empty())
        return nullptr;
    const Ref<SceneObject> instance = cacheList[Random::range(0, cacheList.count())]->getInstance();
    // "Coin(Clone)" becomes "Coin", the name releaseInstance looks up.
    if (instance)
        instance->setName(replaceAll(instance->name(), "(Clone)", ""));
    return instance;
}

void RandomSceneObjectCacher::releaseInstance(const Ref<SceneObject>& objInstance)
{
    const int index = sceneObjectTypes.indexOf(objInstance->name());
    if (index < 0)
        return logError("No cache exists for this object: " + objInstance->name());
    cacheList[index]->releaseInstance(objInstance);
}

} // namespace casino
