/*
 * Announces that all games are open for a limited time, over a downloaded background. The picture
 * is fetched before the dialog opens; init() then applies it, stores the time of showing and marks
 * the message as seen. From then on update() refreshes the countdown every frame and lets the back
 * button act as a close click.
 */
#include "features/levelup/UnlockAllGamesMotd.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(UnlockAllGamesMotd, DialogBase);

namespace {

void count(const std::string& family, const std::string& genus)
{
    StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, "all_games_unlocked", "motd", "", family, genus, 1);
}

} // namespace

void UnlockAllGamesMotd::describe(Description<UnlockAllGamesMotd>& type)
{
    type.field("backgroundTexture", &UnlockAllGamesMotd::backgroundTexture)
        .field("timerLabel", &UnlockAllGamesMotd::timerLabel)
        .method("clickOk", &UnlockAllGamesMotd::clickOk)
        .method("clickClose", &UnlockAllGamesMotd::clickClose);
}

void UnlockAllGamesMotd::showDialog(const std::string& motdKey)
{
    // The folder ends in a slash, so the two parts join into one path. Whether the dialog is tied
    // to the lobby is decided by where the player is at the time of this call.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE,
        List<std::string>{std::string(IMAGE_FOLDER) + IMAGE_FILE},
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), false, false);
}

void UnlockAllGamesMotd::init()
{
    count("", "view");
    // A missing picture hides only the background; the timer and buttons still work.
    if (!downloadedTextureToRenderer(backgroundTexture, 0))
        backgroundTexture->sceneObject()->setActive(false);
    // Stored when the dialog actually appears, not when it is requested, as the download comes in
    // between.
    Settings::setInt("lastShowedUnlockAllgamesMotdTime", GameTimer::currentTime());
    refreshTimer();
    Audio::play("minimenuopen0");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void UnlockAllGamesMotd::refreshTimer()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // If any of these conditions fails, the label keeps its previous text.
    if (timerLabel && player->isUnlockAllGames() && player->unlockAllGamesTimer)
        timerLabel->setText(
            Localize::textUpper("expires_in_{0}", player->unlockAllGamesTimer->timeRemainingFormatted()));
}

void UnlockAllGamesMotd::update()
{
    refreshTimer();
    AndroidUtil::checkBackButton(GenericDelegate{this, &UnlockAllGamesMotd::clickClose});
}

void UnlockAllGamesMotd::clickOk()
{
    count("Ok", "click");
    Dialog::close(this);
}

void UnlockAllGamesMotd::clickClose()
{
    count("close", "click");
    Dialog::close(this);
}

} // namespace casino
