/*
 * Tells the player about credits from a bonus through a dialog, and acknowledges the bonus event
 * to the server. showDialog looks up the game and passes it with the raw data through the dialog
 * arguments, which init reads back to fill the labels and the picture. The acknowledgement is sent
 * once on either path: by init when the dialog opens, or by showDialog when there is no game to
 * open it for.
 */
#include "bonus/summary/BonusGameErrorDialog.h"

#include "app/native/AndroidUtil.h"
#include "bonus/BonusGamePresenter.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotResourceMap.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(BonusGameErrorDialog, DialogBase);

namespace {

// The two gift bonuses are named after the feature instead of the game, and the second takes its
// text from the key big_slice. Any other key, an empty one included, gives the game's name in
// upper case.
std::string payerName(const std::string& bonusKey, const LobbyGame& game)
{
    if (bonusKey == "mystery_gift")
        return Localize::textUpper("mystery_gift");
    if (bonusKey == "mystery_gift_2")
        return Localize::textUpper("big_slice");
    return Localize::toUpper(game.name);
}

} // namespace

void BonusGameErrorDialog::describe(Description<BonusGameErrorDialog>& type)
{
    type.method("okClicked", &BonusGameErrorDialog::okClicked)
        .method("closeClicked", &BonusGameErrorDialog::closeClicked)
        .field("gameName", &BonusGameErrorDialog::gameName)
        .field("credits", &BonusGameErrorDialog::credits)
        .field("gameTexture", &BonusGameErrorDialog::gameTexture);
}

void BonusGameErrorDialog::showDialog(const Shared<JSON>& data)
{
    const std::optional<std::string> key = data->findString("slots_game_key");
    const Shared<LobbyGame> game = key ? LobbyGame::find(*key) : nullptr;
    // A missing key and a key that matches no game both end up below, and differ only in the
    // warning logged.
    if (game) {
        Dialog::instance()->showDialogAfterDownloadingTextures("bonus_error",
            SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName),
            Dict::create(D::CUSTOM_INPUT, data, D::GAME_KEY, game, D::STACK, false));
        return;
    }
    if (key)
        logWarning(formatText("No LobbyGame found for key '{0}'. This could happen for web games that don't exist for "
                              "mobile, and is probably ok to ignore most of the time.",
            *key));
    else
        logWarning(formatText("BonusGameErrorDialog: Missing slots_game_key in {0}", data->toString()));
    // No dialog opens on this path, so init will not run to acknowledge the event and it has to be
    // done here.
    sendServerAcknowledgement(data);
}

void BonusGameErrorDialog::sendServerAcknowledgement(const Shared<JSON>& data)
{
    if (const std::optional<std::string> eventId = data->findString("event")) {
        // A bonus left unfinished, as when the game was reset, may still wait in the queue under this event.
        BonusGamePresenter::ForgetBonusEventIdentifier(*eventId);
        SlotAction::seenBonusSummaryScreen(*eventId);
    } else
        logWarning("BonusGameErrorDialog dialog: No eventId provided.");
}

void BonusGameErrorDialog::init()
{
    const auto data = dialogArgs->get<Shared<JSON>>(D::CUSTOM_INPUT);
    // Comes before the game is checked and does not wait for the player to close the dialog, so
    // the event is acknowledged even when there is nothing to display.
    sendServerAcknowledgement(data);
    game = dialogArgs->valueOr(D::GAME_KEY).valueOr(Shared<LobbyGame>());
    // Without a game the labels and texture stay untouched, and onFadeInComplete closes the
    // dialog.
    if (game) {
        gameName->setText(payerName(data->getString("bonus_game_key"), *game));
        credits->setText(CreditsEconomy::convertCredits(data->getLong("credits")));
        downloadedTextureToUITexture(gameTexture, 0);
    } else {
        logError("BonusGameErrorDialog dialog: No game provided.");
    }
    Audio::play("minimenuopen0");
}

// Closing for want of a game waits until the fade-in has finished and the base class has handled
// it, rather than happening inside init while the dialog is still opening.
void BonusGameErrorDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (!game)
        closeClicked();
}

void BonusGameErrorDialog::closeClicked()
{
    Dialog::close();
}

void BonusGameErrorDialog::update()
{
    // Checked on each update, so that the Android back button closes the dialog just as its close
    // button does.
    AndroidUtil::checkBackButton(GenericDelegate{this, &BonusGameErrorDialog::closeClicked});
}

} // namespace casino
