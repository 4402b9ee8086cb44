/*
 * Shows a winner the amount won and adds it to the player's credits when the dialog is closed.
 * showDialog packs the amount and the version into the dialog arguments, init copies them into
 * fields, and closeClicked acts on those fields. The version doubles as the state of the
 * collection: zero or more means still to collect, and a negative value means there is nothing to
 * collect. The credits are added in closeClicked alone, so a new way out of the dialog has to go
 * through it.
 */
#include "store/sales/CreditSweepstakesWinner.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/PlayerAction.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "store/sales/CreditSweepstakes.h"

namespace casino {

REGISTER_COMPONENT(CreditSweepstakesWinner, DialogBase);

void CreditSweepstakesWinner::describe(Description<CreditSweepstakesWinner>& type)
{
    type.field("backgroundRenderer", &CreditSweepstakesWinner::backgroundRenderer)
        .field("winAmountLabel", &CreditSweepstakesWinner::winAmountLabel)
        .field("playerIcon", &CreditSweepstakesWinner::playerIcon)
        .field("legalLabel", &CreditSweepstakesWinner::legalLabel)
        .method("closeClicked", &CreditSweepstakesWinner::closeClicked);
}

void CreditSweepstakesWinner::showDialog(int64_t winAmount, int version)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::TOTAL_CREDITS, winAmount, D::OPTION, version));
}

void CreditSweepstakesWinner::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    winAmount = dialogArgs->getWithDefault<int64_t>(D::TOTAL_CREDITS, 0);
    // D::OPTION carries an int in this dialog, so the type read here must match what showDialog
    // stored.
    version = dialogArgs->getWithDefault<int>(D::OPTION, 0);
    const std::string win = CreditsEconomy::convertCredits(winAmount);
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // An anonymous player gets a text with the amount as its single argument, and the icon is left
    // untouched. Otherwise the name comes first and the amount second, with an empty name if there
    // is no social member.
    if (SlotsPlayer::isAnonymous()) {
        winAmountLabel->setText(Localize::text("coinsw_win_desc_anon_{0}", win));
    } else {
        if (playerIcon)
            playerIcon->setMember(player->socialMember);
        winAmountLabel->setText(Localize::text(
            "coinsw_win_desc_{0}_{1}", player->socialMember ? player->socialMember->firstName : "", win));
    }
    legalLabel->setText(CreditSweepstakes::getLegalText());
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void CreditSweepstakesWinner::update()
{
    // The back button runs the full close handler, so leaving this way collects the win as well.
    AndroidUtil::checkBackButton(GenericDelegate{this, &CreditSweepstakesWinner::closeClicked});
}

void CreditSweepstakesWinner::closeClicked()
{
    // A win shown with version 3 passes this test on the first click and is then marked -1, so a
    // second click skips to the close below. A dialog opened with -1 skips it from the start.
    if (version >= 0) {
        SlotsPlayer::instance()->credits->addClaimed(
            winAmount, [this] { PlayerAction::collectCreditSweepstakes(version); }, "credit sweepstakes", true, true);
        StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "collect", "view");
        // Collecting twice would add the win twice on this side.
        version = -1;
    }
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "close", "view");
    Dialog::close(this);
}

} // namespace casino
