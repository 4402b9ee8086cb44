/*
 * Shows the sneak preview game in an envelope of downloaded pictures, with a countdown that is
 * rewritten every frame. The game and its time window are not passed in but read from LobbyGame
 * and LoLa whenever they are needed, so each use allows for their absence. Viewing, playing and
 * closing are all counted under the game's key.
 */
#include "features/levelup/SneakPreviewMOTD.h"

#include "app/native/AndroidUtil.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonGeneric1X2.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(SneakPreviewMOTD, DialogBase);

void SneakPreviewMOTD::describe(Description<SneakPreviewMOTD>& type)
{
    type.field("centerGameRenderer", &SneakPreviewMOTD::centerGameRenderer)
        .field("envelopeBackground", &SneakPreviewMOTD::envelopeBackground)
        .field("envelopeForeground", &SneakPreviewMOTD::envelopeForeground)
        .field("badge", &SneakPreviewMOTD::badge)
        .field("timeString", &SneakPreviewMOTD::timeString)
        .method("onClickPlay", &SneakPreviewMOTD::onClickPlay)
        .method("closeClicked", &SneakPreviewMOTD::closeClicked);
}

void SneakPreviewMOTD::showDialog(const std::string&)
{
    // The order of the paths matters: init() fetches the textures by their index in this list, 0
    // for the background, 1 for the foreground and 2 for the badge.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE,
        List<std::string>{BACKGROUND_ENVELOPE_PATH, FOREGROUND_ENVELOPE_PATH, BADGE_PATH}, nullptr, false, false);
}

std::string SneakPreviewMOTD::timeText()
{
    // Without a time window the text is still built, with nothing between the colour tags.
    const Shared<GameTimerRange>& window = LoLa::sneakPreviewTimeRange;
    return Localize::text(
        "expires_in_{0}", RICH_TEXT_COLOR + (window ? window->timeRemainingFormatted() : "") + "</color>");
}

void SneakPreviewMOTD::count(const std::string& family, const std::string& genus) const
{
    const Shared<LobbyGame>& game = LobbyGame::sneakPreviewGame;
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, "main_lobby_sneak_preview", game ? game->keyName : "", "lobby", family, genus, 1);
}

void SneakPreviewMOTD::init()
{
    downloadedTextureToRenderer(envelopeBackground, 0);
    downloadedTextureToRenderer(envelopeForeground, 1);
    downloadedTextureToRenderer(badge, 2);
    timeString->setText(timeText());
    const Shared<LobbyGame>& game = LobbyGame::sneakPreviewGame;
    // The option stays null when there is no preview game, and the cabinet is then not set up.
    option = game ? LobbyOption::activeGameOption(game) : nullptr;
    if (game)
        StartCoroutine(LobbyOption::setupStandaloneCabinet(centerGameRenderer, game, option));
    count("", "view");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void SneakPreviewMOTD::update()
{
    // If the window goes away while the dialog is open, the label keeps its last text.
    if (timeString && LoLa::sneakPreviewTimeRange)
        timeString->setText(timeText());
    AndroidUtil::checkBackButton(GenericDelegate{this, &SneakPreviewMOTD::closeClicked});
}

void SneakPreviewMOTD::onClickPlay()
{
    // The click is counted and the dialog closed even if the game is gone; only the launch depends
    // on it.
    count("play", "click");
    Dialog::close(this);
    if (LobbyGame::sneakPreviewGame)
        LobbyGame::sneakPreviewGame->askInitialBetOrTryLaunch(true);
}

void SneakPreviewMOTD::closeClicked()
{
    count("close", "click");
    Dialog::close(this);
}

} // namespace casino
