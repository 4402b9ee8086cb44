/*
 * Compares the running client with what the server demands and either lets start-up go on or holds
 * it at an update dialog. The dialog's answer opens the store and shows the dialog again, so
 * answering it does not lead back into the game.
 */
#include "app/startup/ClientVersionCheck.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/net/ExternalLinks.h"
#include "server/ServerAction.h"
#include "services/startup/InitializationManager.h"

namespace casino {

namespace {

void goToStore(Shared<Dict> answerArgs)
{
    if (Glb::clientAppstoreURL.empty()) {
        logError("Could not redirect user to update page.  'Glb.updateClientURL' is empty.");
        return;
    }
    ExternalLinks::open(Glb::clientAppstoreURL);
    // The answer is passed on as a non-null argument, which marks this as a repeat showing.
    ClientVersionCheck::showUpdateDialog(answerArgs);
}

} // namespace

Shared<ClientVersionCheck> ClientVersionCheck::Instance()
{
    static const auto instance = makeShared<ClientVersionCheck>();
    return instance;
}

void ClientVersionCheck::Initialize(InitializationManager& mgr)
{
    if (hasRequireVersion())
        mgr.InitializationComplete(this);
    else
        showUpdateDialog(nullptr);
}

bool ClientVersionCheck::hasRequireVersion()
{
    if (Device::isDevelopmentHost() && Glb::clientVersion() == "dev")
        return true;
    // An unknown version cannot be compared, so it passes with a warning instead of blocking the
    // player.
    if (Glb::clientVersion().empty()) {
        logWarning("Glb.clientVersion is empty.");
        return true;
    }
    return !Glb::isUpdateAvailable();
}

void ClientVersionCheck::showUpdateDialog(const Shared<Dict>& answerArgs)
{
    // Stops server actions while the player is held at the dialog.
    ServerAction::enableCommunication = false;
    // Null means the first showing, the only time the loading screen has to be taken down and the
    // mismatch logged.
    if (!answerArgs) {
        Loading::hide(Loading::LoadingTransactionResult::FAIL);
        logWarning(
            formatText("The current client version ('{0}') does not meet the minimum required client version ('{1}').",
                Glb::clientVersion(), Glb::minClientVersion));
    }

    const Delegate<void(Shared<Dict>)> onAnswer = &goToStore;
    const std::string title = Localize::text("motd_update_body_title_mobile");
    const std::string message = Localize::text("motd_update_body_text");
    GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, message, D::CALLBACK, onAnswer), true);
}

} // namespace casino
