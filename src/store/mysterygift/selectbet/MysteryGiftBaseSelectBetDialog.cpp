/*
 * Offers the bets for a machine and hands the chosen one back through dialogArgs. init finds the
 * game and fills the buttons, keeping their amounts in buttonValues; a click looks up the amount
 * by the button's position, stores it as the answer and closes the dialog. Closing in another way
 * stores no answer.
 */
#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/ProgressiveSelectBetDialog.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/ProgressiveMysteryCoinOrLockIconData.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/sweetsurprize/SweetSurprizeSelectBetDialog.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftBaseSelectBetDialog, DialogBase);

void MysteryGiftBaseSelectBetDialog::describe(Description<MysteryGiftBaseSelectBetDialog>& type)
{
    type.field("betButtons", &MysteryGiftBaseSelectBetDialog::betButtons)
        .field("betLabels", &MysteryGiftBaseSelectBetDialog::betLabels)
        .field("closeButton", &MysteryGiftBaseSelectBetDialog::closeButton)
        .field("subheaderLabel", &MysteryGiftBaseSelectBetDialog::subheaderLabel)
        .field("coinAndLockData", &MysteryGiftBaseSelectBetDialog::coinAndLockData)
        .method("clickBetButton", &MysteryGiftBaseSelectBetDialog::clickBetButton)
        .method("closeClicked", &MysteryGiftBaseSelectBetDialog::closeClicked);
}

void MysteryGiftBaseSelectBetDialog::showDialog(const Shared<Dict>& args)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, List<std::string>{SweetSurprizeSelectBetDialog::LOGO_PATH}, args, false, false);
}

void MysteryGiftBaseSelectBetDialog::init()
{
    // The close button is optional in the template, and stays hidden unless the caller asks for
    // it.
    if (closeButton)
        closeButton->setActive(dialogArgs->getWithDefault(D::SHOW_CLOSE_BUTTON, false));
    const std::string key = dialogArgs->getWithDefault(D::GAME_KEY, std::string());
    gameInfo = key.empty() ? nullptr : LobbyGame::find(key);
    // An unknown key falls back to the machine being played, as a missing one does.
    if (!gameInfo)
        gameInfo = GameState::game();
    // Handed to setInitialWagerOptions along with the buttons. It stays 0 when there is no game,
    // which leaves the subheader blank.
    int64_t minBet = 0;
    if (gameInfo)
        buttonValues = ProgressiveSelectBetDialog::setInitialWagerOptions(
            betLabels, betButtons, minBet, gameInfo, coinAndLockData);
    else
        logError("MysteryGiftBaseSelectBetDialog: there is no game to offer bets for.");
    // The machine names its minimum bet as soon as it opens, so the dialog that chooses the bet names it too.
    if (subheaderLabel)
        subheaderLabel->setText(minBet != 0
                ? Localize::text("mystery_gift_minimum_bet_{0}", CreditsEconomy::convertCredits(minBet, true))
                : "");
    Audio::play("minimenuopen0");
}

void MysteryGiftBaseSelectBetDialog::clickBetButton(Ref<SceneObject> go)
{
    // Without a game there are no amounts, so a click closes the dialog and adds no answer.
    if (buttonValues) {
        const int position = betButtons.indexOf(go);
        // betButtons and buttonValues share their order, so the third button, at position 2, gives
        // the third amount. An object that is not in the list, or a button beyond the amounts,
        // answers with 0.
        const int64_t bet = position >= 0 && position < buttonValues->count() ? (*buttonValues)[position] : 0;
        dialogArgs->merge(D::ANSWER, bet);
    }
    Dialog::close(this);
}

void MysteryGiftBaseSelectBetDialog::closeClicked()
{
    Dialog::close(this);
}

void MysteryGiftBaseSelectBetDialog::update()
{
    // Checked on every update, so the Android back button acts like closeClicked even while the
    // close button is hidden.
    AndroidUtil::checkBackButton(GenericDelegate{this, &MysteryGiftBaseSelectBetDialog::closeClicked});
}

} // namespace casino
