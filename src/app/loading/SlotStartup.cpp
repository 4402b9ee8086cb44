/*
 * On a logged-in start, puts a gifted bonus or the machine on top of the game stack into the
 * scene, and offers the way back to the lobby when the machine cannot be had. The machine is asked
 * for through SlotResourceMap, which answers through one of two static callbacks. An empty stack,
 * a failed load and a load that brings no scene object all end in giveUp, whose dialog, once
 * answered, presses the lobby button.
 */
#include "app/loading/SlotStartup.h"

#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "core/collections/Dict.h"
#include "dialogs/DialogBase.h"
#include "dialogs/GenericDialog.h"
#include "features/inbox/InboxItem.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

REGISTER_COMPONENT(SlotStartup, RuxoCoroutineBehaviour);

void SlotStartup::onCreate()
{
    if (!SlotsPlayer::isLoggedIn)
        return;
    LobbyLoader::autoLaunchGameResult = LobbyGame::LaunchResult::NO_LAUNCH;
    Overlay::instance()->top->showLobbyButton();

    // A gifted bonus wins over the game: with both present, only the bonus is created and no
    // machine is loaded.
    if (const Shared<InboxItem> gift = GameState::giftedBonus()) {
        Overlay::instance()->createSpinPanel();
        BonusGameManager::instance()->create(gift->bonusGameType, gift->slotsGameKey);
        BonusGameManager::instance()->show();
        BonusGameManager::instance()->currentMultiplier = 1;
    } else if (GameState::game()) {
        SlotResourceMap::createSlotInstance(GameState::gameKey(), loadSuccessCallback, loadFailCallback);
    } else {
        giveUp("GAMESTATE ERROR",
            "SlotBaseGame started without a game pushed to the GameState stack. Aborting back to lobby.");
    }
}

void SlotStartup::loadSuccessCallback(std::string assetName, Value slotInstance, Shared<Dict> data)
{
    // A load can succeed and still bring something that is no scene object. The Ref is then empty,
    // so no spin panel is made and the player gets the download error.
    controllerObject = slotInstance.valueOr(Ref<SceneObject>());
    if (controllerObject)
        Overlay::instance()->createSpinPanel();
    else
        reportDownloadError("SlotStartup success: ", assetName);
}

void SlotStartup::loadFailCallback(std::string assetName, Shared<Dict> data)
{
    reportDownloadError("SlotStartup fail: ", assetName);
}

void SlotStartup::reportDownloadError(const std::string& stage, const std::string& assetName)
{
    giveUp(Localize::textUpper("check_connection_title"),
        Localize::text("download_error_message") + "\n\n" + stage + shortenedAssetName(assetName));
}

void SlotStartup::giveUp(const std::string& title, const std::string& message)
{
    Loading::hide(Loading::LoadingTransactionResult::FAIL);
    GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, message, D::CALLBACK,
                                  DialogBase::AnswerDelegate(loadFailDialogCallback)),
        true);
}

void SlotStartup::loadFailDialogCallback(Shared<Dict> args)
{
    // The dialog still counts as closing while it answers.
    const Ref<OverlayTop> top = Overlay::instance()->top;
    top->callAfter(0, {top, &OverlayTop::clickLobbyButton});
}

std::string SlotStartup::shortenedAssetName(const std::string& assetName)
{
    // Slashes at the end go first, as the part after the last slash would otherwise be empty:
    // "a/b/" is shown as "b".
    return Files::nameOf(trimEnd(assetName, "/"));
}

} // namespace casino
