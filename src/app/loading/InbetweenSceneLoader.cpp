#include "app/loading/InbetweenSceneLoader.h"

#include "app/Glb.h"
#include "media/assets/DisplayAsset.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include <utility>

namespace casino {

REGISTER_COMPONENT(InbetweenSceneLoader, RuxoCoroutineBehaviour);

void InbetweenSceneLoader::onCreate()
{
    logInfo("Intermediate loading scene is happening now, next up: " + nextScene);
    DisplayAsset::cleanupSessionCache();
    Glb::memoryCleanup();
}

void InbetweenSceneLoader::onStart()
{
    Scenes::load(std::exchange(nextScene, {}));
}

} // namespace casino
