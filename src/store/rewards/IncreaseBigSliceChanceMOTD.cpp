#include "store/rewards/IncreaseBigSliceChanceMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/data/SlotResourceMap.h"
#include "store/mysterygift/ChanceNoticeTimer.h"
#include "store/mysterygift/MysteryGift.h"

namespace casino {

REGISTER_COMPONENT(IncreaseBigSliceChanceMOTD, DialogBase);

void IncreaseBigSliceChanceMOTD::describe(Description<IncreaseBigSliceChanceMOTD>& type)
{
    type.field("hotStreakTexture", &IncreaseBigSliceChanceMOTD::hotStreakTexture)
        .field("gameTexture", &IncreaseBigSliceChanceMOTD::gameTexture)
        .field("timeLabel", &IncreaseBigSliceChanceMOTD::timeLabel)
        .method("clickClose", &IncreaseBigSliceChanceMOTD::clickClose);
}

void IncreaseBigSliceChanceMOTD::showDialog(const std::string& motdKey)
{
    if (LobbyGame::pinnedMysteryGiftGames.empty())
        return;
    const Shared<LobbyGame>& game = LobbyGame::pinnedMysteryGiftGames[0];
    if (!game || !game->groupInfo)
        return;
    const std::string lobbyImage = SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, "1X2");
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY, List<std::string>{HOT_STREAK_PATH, lobbyImage},
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), true, false);
}

void IncreaseBigSliceChanceMOTD::init()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view", 1);
    downloadedTextureToRenderer(hotStreakTexture, 0);
    downloadedTextureToRenderer(gameTexture, 1);
    updateTimer();
    shouldCloseOnExpiration = MysteryGift::isIncreasedBigSliceChance();
    MOTDFramework::markMotdSeen(dialogArgs);
}

void IncreaseBigSliceChanceMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &IncreaseBigSliceChanceMOTD::clickClose});
    updateTimer();
}

void IncreaseBigSliceChanceMOTD::updateTimer()
{
    ChanceNoticeTimer::update(*this, timeLabel, MysteryGift::isIncreasedBigSliceChance(),
        MysteryGift::increasedBigSliceChanceRange, shouldCloseOnExpiration);
}

void IncreaseBigSliceChanceMOTD::clickClose()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "okay", "click", 1);
    Dialog::close(this);
}

} // namespace casino
