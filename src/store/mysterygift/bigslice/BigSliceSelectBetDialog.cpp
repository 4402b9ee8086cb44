/*
 * Lets the player choose a starting bet and hands it back through the dialog's own arguments.
 * showDialog() queues the dialog, init() finds the game and has the bet buttons filled for it, and
 * clickBetButton() turns the tapped button's position into a bet, stores it under D::ANSWER and
 * closes. Leaving by the close button or the back button stores no answer, which is how the two
 * endings differ.
 */
#include "store/mysterygift/bigslice/BigSliceSelectBetDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/ProgressiveSelectBetDialog.h"
#include "lobby/data/LobbyGame.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "slots/display/ProgressiveMysteryCoinOrLockIconData.h"
#include "store/HyperEconomyIntroBet.h"
#include "store/mysterygift/MysteryGift.h"

namespace casino {

REGISTER_COMPONENT(BigSliceSelectBetDialog, DialogBase);

void BigSliceSelectBetDialog::describe(Description<BigSliceSelectBetDialog>& type)
{
    type.field("subheaderLabel", &BigSliceSelectBetDialog::subheaderLabel)
        .field("increasedChanceIcon", &BigSliceSelectBetDialog::increasedChanceIcon)
        .field("gameTexture", &BigSliceSelectBetDialog::gameTexture)
        .field("betButtons", &BigSliceSelectBetDialog::betButtons)
        .field("betLabels", &BigSliceSelectBetDialog::betLabels)
        .field("closeButton", &BigSliceSelectBetDialog::closeButton)
        .field("coinAndLockData", &BigSliceSelectBetDialog::coinAndLockData)
        .field("hyperEconomyIntroTemplate", &BigSliceSelectBetDialog::hyperEconomyIntroTemplate)
        .method("clickBetButton", &BigSliceSelectBetDialog::clickBetButton)
        .method("closeClicked", &BigSliceSelectBetDialog::closeClicked);
}

void BigSliceSelectBetDialog::showDialog(const Shared<Dict>& args)
{
    ToDoList::addDialog(DIALOG_TYPE, args);
}

void BigSliceSelectBetDialog::init()
{
    // Hidden unless the arguments ask for it; the back button closes the dialog either way,
    // through update().
    if (closeButton)
        closeButton->setActive(dialogArgs->getWithDefault(D::SHOW_CLOSE_BUTTON, false));
    const std::string key = dialogArgs->getWithDefault(D::GAME_KEY, std::string());
    // An empty key stands for the game being played now. Either lookup may give nothing, and the
    // steps below then leave the buttons, the minimum bet and the picture alone.
    gameInfo = key.empty() ? GameState::game() : LobbyGame::find(key);
    increasedChanceIcon->setActive(MysteryGift::isIncreasedBigSliceChance());

    // Stays 0 when there is no game, which leaves the subheader blank.
    int64_t minBet = 0;
    if (gameInfo)
        buttonValues = ProgressiveSelectBetDialog::setInitialWagerOptions(
            betLabels, betButtons, minBet, gameInfo, coinAndLockData);
    subheaderLabel->setText(
        minBet != 0 ? Localize::text("big_slice_minimum_bet_{0}", CommonText::formatNumber(minBet)) : "");
    if (gameInfo)
        DisplayAsset::loadTextureToRenderer(gameTexture, gameInfo->lobbyImagePath("1X2"));

    if (HyperEconomyIntroBet::shouldShow() && hyperEconomyIntroTemplate)
        CommonTransform::setZ(Widgets::addChild(sizer->sceneObject(), hyperEconomyIntroTemplate)->transform(), -50);
    Audio::play("minimenuopen0");
}

void BigSliceSelectBetDialog::clickBetButton(Ref<SceneObject> go)
{
    // Without a game there are no values, and a tap then closes the dialog with no answer stored.
    if (buttonValues) {
        const int position = betButtons.indexOf(go);
        // Buttons and values are matched by position. With four values, positions 0 to 3 give a
        // bet; a button that is not in the list, or one past the last value, answers 0.
        const int64_t bet = position >= 0 && position < buttonValues->count() ? (*buttonValues)[position] : 0;
        dialogArgs->merge(D::ANSWER, bet);
    }
    Dialog::close(this);
}

void BigSliceSelectBetDialog::closeClicked()
{
    Dialog::close(this);
}

void BigSliceSelectBetDialog::update()
{
    // Asked on every update, and ends in the same closeClicked() as the button, so no bet is
    // stored.
    AndroidUtil::checkBackButton(GenericDelegate{this, &BigSliceSelectBetDialog::closeClicked});
}

} // namespace casino
