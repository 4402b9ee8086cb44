/*
 * Shows the credits that a fund purchase brought and acknowledges the purchase to the server.
 * showDialog packs the amount and the event ID into the dialog's arguments, and init reads them
 * back once the background has loaded. Acknowledgement happens on showing, not on closing, so it
 * does not depend on how the player leaves.
 */
#include "store/sales/RainyDayBuyConfirmDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "server/actions/CreditAction.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(RainyDayBuyConfirmDialog, DialogBase);

void RainyDayBuyConfirmDialog::describe(Description<RainyDayBuyConfirmDialog>& type)
{
    type.field("background", &RainyDayBuyConfirmDialog::background)
        .field("purchasedCreditsAmountLabel", &RainyDayBuyConfirmDialog::purchasedCreditsAmountLabel)
        .method("closeClicked", &RainyDayBuyConfirmDialog::closeClicked);
}

void RainyDayBuyConfirmDialog::showDialog(int64_t credits, const std::string& eventId)
{
    // It opens over the purchase's waiting notice, which leaves once covered.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, BG_IMAGE_PATH,
        Dict::create(D::TOTAL_CREDITS, credits, D::EVENT_ID, eventId, D::STACK, true), false, false);
}

void RainyDayBuyConfirmDialog::init()
{
    // Both arguments have defaults, so a missing one gives an empty ID or an amount of 0.
    const std::string eventId = dialogArgs->getWithDefault<std::string>(D::EVENT_ID, "");
    const int64_t credits = dialogArgs->getWithDefault<int64_t>(D::TOTAL_CREDITS, 0);
    // Index 0 is the single texture that showDialog asked for.
    downloadedTextureToRenderer(background, 0);
    purchasedCreditsAmountLabel->setText(
        Localize::text("purchased_credits_{0}", CreditsEconomy::convertCredits(credits, true)));
    // An empty ID leaves nothing to acknowledge.
    if (!eventId.empty())
        CreditAction::acceptPurchasedItem(eventId);
    Audio::play("LevelUpSkipLevel");
    Audio::play("CoinShowerLoopSoft");
}

void RainyDayBuyConfirmDialog::closeClicked()
{
    Audio::play("CoinShowerTerm");
    Dialog::close(this);
}

void RainyDayBuyConfirmDialog::update()
{
    // The back button takes the same path as the close button, so the closing sound plays either
    // way.
    AndroidUtil::checkBackButton(GenericDelegate{this, &RainyDayBuyConfirmDialog::closeClicked});
}

} // namespace casino
