#include "lobby/LobbyLoader.h"

#include "app/lifecycle/URLStartupManager.h"
#include "app/loading/Loading.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyLoader, RuxoCoroutineBehaviour);

// TODO(lobby): build the lobby.
void LobbyLoader::onStart()
{
    URLStartupManager::Instance()->checkUrl();
    Loading::hide(Loading::LoadingTransactionResult::SUCCESS);
}

} // namespace casino
