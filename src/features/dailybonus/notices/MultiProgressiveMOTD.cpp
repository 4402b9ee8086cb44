/*
 * Presents the shared-jackpot machine named by live data, with its cabinet and a background. The
 * static showDialog looks up the game and keeps it in static members, from which init builds the
 * cabinet. The reset method drops both values.
 */
#include "features/dailybonus/notices/MultiProgressiveMOTD.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonMultiProgressive.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(MultiProgressiveMOTD, NoticeDialog);

REGISTER_RESET(MultiProgressiveMOTD);

void MultiProgressiveMOTD::describe(Description<MultiProgressiveMOTD>& type)
{
    type.field("multiprogressiveCabinet", &MultiProgressiveMOTD::multiprogressiveCabinet);
}

void MultiProgressiveMOTD::showDialog(const std::string& motdKey)
{
    gameKey = Data::liveData->getString("CURRENT_MULTI_GAME", "");
    gameInfo = LobbyGame::find(gameKey);
    // An unknown key is logged and no dialog opens, so init never starts from this call without a
    // game.
    if (!gameInfo) {
        logError("MultiProgressiveMOTD::showDialog() - no game found for CURRENT_MULTI_GAME: " + gameKey);
        return;
    }
    const List<std::string> textures{
        gameInfo->lobbyImagePath(gameInfo->isMultiProgressive ? "" : "1X2"), BACKGROUND_IMAGE};
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, textures, Dict::create(D::MOTD_KEY, motdKey), false, false);
}

void MultiProgressiveMOTD::init()
{
    // The cabinet is set up in a coroutine that init does not wait for.
    StartCoroutine(
        LobbyOption::setupStandaloneCabinet(Ref<LobbyOptionButtonActive>(multiprogressiveCabinet), gameInfo));
    // Index 1 is BACKGROUND_IMAGE; index 0 is the lobby picture.
    showNotice(1);
}

void MultiProgressiveMOTD::resetStaticClassData()
{
    gameInfo = nullptr;
    gameKey.clear();
}

} // namespace casino
