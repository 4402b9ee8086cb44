/*
 * Shows the losing result of the drawing, with pictures of some of the people who won. showDialog
 * sends the picture addresses through the dialog arguments under D::OPTION, and init reads them
 * back under the same key and list type, so both sides must change together. The winner count, the
 * payout and the legal text come from the static members of CreditSweepstakes, which must be
 * filled before init runs. The back button, polled in update, leaves through closeClicked as the
 * template's close method does.
 */
#include "store/sales/CreditSweepstakesLoser.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Grid.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"
#include "store/sales/CreditSweepstakes.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(CreditSweepstakesLoser, DialogBase);

void CreditSweepstakesLoser::describe(Description<CreditSweepstakesLoser>& type)
{
    type.field("backgroundRenderer", &CreditSweepstakesLoser::backgroundRenderer)
        .field("winnersGrid", &CreditSweepstakesLoser::winnersGrid)
        .field("playerDisplayTemplate", &CreditSweepstakesLoser::playerDisplayTemplate)
        .field("descriptionLabel", &CreditSweepstakesLoser::descriptionLabel)
        .field("legalLabel", &CreditSweepstakesLoser::legalLabel)
        .method("closeClicked", &CreditSweepstakesLoser::closeClicked);
}

void CreditSweepstakesLoser::showDialog(const List<std::string>& otherWinners)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::OPTION, otherWinners));
}

void CreditSweepstakesLoser::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    descriptionLabel->setText(Localize::text("coinsw_lose_desc_{0}_{1}", CreditSweepstakes::winnerCount,
        CreditsEconomy::convertCredits(CreditSweepstakes::payout)));
    const auto winners = dialogArgs->get<List<std::string>>(D::OPTION);
    // The description above states CreditSweepstakes::winnerCount, while this loop depends on the
    // list alone. With 10 addresses it builds 4 displays, with 2 it builds 2, and an empty list
    // builds none.
    for (int i = 0; i < std::min(winners.count(), MAX_WINNERS_SHOWN); ++i) {
        const Ref<SceneObject> display = Widgets::addChild(winnersGrid->sceneObject(), playerDisplayTemplate);
        display->setActive(true);
        if (const Ref<FacebookFriendInfo> info = display->componentInChildren<FacebookFriendInfo>()) {
            // The address is all that is known about a winner here, so the member carries no other
            // data set by this dialog.
            const auto member = makeShared<FacebookMember>();
            member->imageURL = winners[i];
            info->setMember(member);
        }
    }
    legalLabel->setText(CreditSweepstakes::getLegalText());
    // The template is hidden once the copies are made, and the grid is laid out last, when its
    // children are complete.
    playerDisplayTemplate->setActive(false);
    winnersGrid->reposition();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void CreditSweepstakesLoser::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &CreditSweepstakesLoser::closeClicked});
}

void CreditSweepstakesLoser::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "close");
    Dialog::close(this);
}

} // namespace casino
