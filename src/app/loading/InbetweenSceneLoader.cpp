#include "app/loading/InbetweenSceneLoader.h"

#include "app/Glb.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/AudioInfo.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include <utility>

namespace casino {

REGISTER_COMPONENT(InbetweenSceneLoader, RuxoCoroutineBehaviour);

void InbetweenSceneLoader::onCreate()
{
    logInfo("Intermediate loading scene is happening now, next up: " + nextScene);
    DisplayAsset::cleanupSessionCache();
    // The lobby's tiles load their art again when the lobby next lays them out, so none of it waits in a machine.
    LobbyInfo::processAllLobbyOptions([](Shared<LobbyOption> option) {
        option->bitmap = nullptr;
        option->pinnedBitmap = nullptr;
    });
    // No machine lives between scenes: its templates and the scenes made from its record are built again on its next
    // visit, so that a player who tries every machine does not keep them all.
    Templates::unload("machines/");
    Resources::forget("machines/");
    // Most sounds that the table does not list are a machine's own, so their entries would pile up machine by machine.
    AudioInfo::forgetDerived();
    Glb::memoryCleanup();
}

void InbetweenSceneLoader::onStart()
{
    Scenes::load(std::exchange(nextScene, {}));
}

} // namespace casino
