#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class SceneObjectCacher;

/// Keeps a pool for each of several templates and hands out a copy of any one. A copy finds its way back by its name.
class RandomSceneObjectCacher : public RuxoCoroutineBehaviour {
public:
    void createCache(const List<Ref<SceneObject>>& listToCache);

    /// Empty while there is no pool.
    Ref<SceneObject> getInstance();
    void releaseInstance(const Ref<SceneObject>& objInstance);

private:
    List<Shared<SceneObjectCacher>> cacheList;
    List<std::string> sceneObjectTypes;
};

} // namespace casino
