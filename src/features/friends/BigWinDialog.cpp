/*
 * Shows the amount of a big win and lets the player share it with a message of their own.
 * showDialog picks the textures and opens the dialog once they are downloaded; init then takes the
 * win from the dialog arguments, and closes at once if there is none. Sharing goes to the device's
 * share sheet where that is available, and otherwise to FacebookFeed, after which the dialog
 * closes. The isClosing flag keeps update quiet once a close has begun.
 */
#include "features/friends/BigWinDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "features/friends/BigWinDialogJXT.h"
#include "features/friends/BigWinDialogMVL.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/friends/Sharing.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/edition/SkuResources.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "services/RateMe.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(BigWinDialog, DialogBase);

void BigWinDialog::describe(Description<BigWinDialog>& type)
{
    type.field("payoutLabel", &BigWinDialog::payoutLabel)
        .field("messageInput", &BigWinDialog::messageInput)
        .field("friendInfo", &BigWinDialog::friendInfo)
        .field("background", &BigWinDialog::background)
        .method("shareClicked", &BigWinDialog::shareClicked)
        .method("closeClicked", &BigWinDialog::closeClicked);
}

void BigWinDialog::showDialog(const Shared<Dict>& args)
{
    if (Sharing::isAvailable())
        StatsManager::Instance()->LogCount(
            TRACK_COUNTER, KINGDOM, StatsManager::getGameTheme(), StatsManager::getGameName(""), "gui", "view");
    // Every edition other than MVL gets the JXT background.
    const std::string background =
        SkuResources::currentSku == SkuId::MVL ? BigWinDialogMVL::BACKGROUND_URL : BigWinDialogJXT::BACKGROUND_URL;
    const Shared<LobbyGame> game = GameState::game();
    // Order matters, as the dialogs fetch these by index: 0 is the background and 1 the machine's
    // lobby image, which is there only when a game is current.
    List<std::string> textures{background};
    if (game)
        textures.push_back(game->lobbyImagePath(""));
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, textures, args, false, false);
}

void BigWinDialog::init()
{
    const Value given = dialogArgs->valueOr(D::CUSTOM_INPUT);
    if (!given.is<Input>()) {
        // The amount and the story need the win, so there is nothing to offer.
        logError("Invalid Input");
        // Set before the close so that update, which may still run, handles neither the back
        // button nor the idle timeout of a dialog without a win.
        isClosing = true;
        Dialog::close(this);
        return;
    }
    _input = given.as<Input>();
    downloadedTextureToRenderer(background, 0);
    payoutLabel->setText(CreditsEconomy::convertCredits(_input->winAmount, true));
    friendInfo->setMember(SlotsPlayer::instance()->facebook());
    Audio::play("ShowBigWinDialog", 1);
}

void BigWinDialog::close()
{
    RateMe::checkAndPrompt(RateMe::RateMeTrigger::BIG_WIN, false);
}

void BigWinDialog::update()
{
    if (isClosing)
        return;
    AndroidUtil::checkBackButton(GenericDelegate{this, &BigWinDialog::closeClicked}, TRACK_COUNTER, KINGDOM,
        StatsManager::getGameTheme(), StatsManager::getGameName(""), "back", "click");
    // A player who is typing a message counts as active, so the dialog does not close under them.
    if (messageInput && messageInput->isSelected())
        resetIdle();
    if (shouldAutoClose()) {
        // Cancelled first, so the timeout leads to a single close.
        cancelAutoClose();
        closeClicked();
    }
}

void BigWinDialog::shareClicked()
{
    postAndClose();
}

void BigWinDialog::closeClicked()
{
    isClosing = true;
    Dialog::close(this);
}

std::string BigWinDialog::message() const
{
    // The field's hint is ordinary text in it, so a message equal to the hint counts as none. With
    // the hint "Say something", an untouched field gives an empty string.
    const bool hasMessage = messageInput && messageInput->text() != messageInput->defaultText();
    return hasMessage ? messageInput->text() : "";
}

void BigWinDialog::postAndClose()
{
    // Stops the idle timeout from closing the dialog while the share is under way.
    cancelAutoClose();
    if (Sharing::isAvailable()) {
        // The share sheet takes a picture of the dialog, so it stays open behind it.
        Sharing::shareGameEventWithScreenShot(
            "big_win_share_subject", "", message(), "big_win_share_body", KINGDOM, "");
        return;
    }
    // Empty if init rejected the arguments; then nothing is posted and the dialog just closes.
    if (_input)
        FacebookFeed::postBigWin(
            _input->slotsGameKeyName, _input->winAmount, _input->betAmount, _input->vipStatusName, message());
    closeClicked();
}

} // namespace casino
